// nolv-composer OUTPUT.xm: synthesises the show's song and saves it.
#include <cstdio>
#include <cstring>

#include "tools/composer/compose_song.h"

// Exits with 0 on success or help, 2 on a wrong argument count and 1 when saving fails. Help is
// tested first, as it would otherwise be taken for the output name.
int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::puts(
            "usage: nolv-composer OUTPUT.xm\n"
            "Synthesises the show's instruments, writes its patterns and saves the song\n"
            "as an XM module (the same bytes on every run). The build runs it.");
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: nolv-composer OUTPUT.xm\n");
        return 2;
    }
    // The song is complete in memory before saving starts.
    if (!xmwriter::save_xm(composer::compose_song(), argv[1])) {
        std::fprintf(stderr, "nolv-composer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
