// nolv-composer OUTPUT.xm: synthesises the show's song and saves it.
#include <cstdio>

#include "tools/composer/compose_song.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nolv-composer OUTPUT.xm\n");
        return 2;
    }
    if (!xmwriter::save_xm(composer::compose_song(), argv[1])) {
        std::fprintf(stderr, "nolv-composer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
