// xm_fuzz_seeds DIR [MODULE.xm ...]: writes the seed modules into DIR, then
// copies each named module file that exists (the composed song, say) there.
#include "fuzz/seed_modules.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xm_fuzz_seeds DIR [MODULE.xm ...]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    int written = 0;
    for (const SeedModule& seed : seed_modules()) {
        const std::filesystem::path path = dir / (seed.name + ".xm");
        if (!xmwriter::save_xm(seed.module, path.string())) {
            std::fprintf(stderr, "xm_fuzz_seeds: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path source = argv[i];
        if (!std::filesystem::is_regular_file(source)) continue;
        if (!std::filesystem::copy_file(source, dir / source.filename(),
                                        std::filesystem::copy_options::overwrite_existing, error)) {
            std::fprintf(stderr, "xm_fuzz_seeds: cannot copy %s: %s\n", source.c_str(), error.message().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("xm_fuzz_seeds: %d modules in %s\n", written, dir.c_str());
    return 0;
}
