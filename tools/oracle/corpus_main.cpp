// xm-oracle-corpus: writes the oracle's own modules into a folder.
#include "tools/oracle/corpus.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// FastTracker 2 fills its 20-byte tracker name with spaces; libopenmpt takes
// only such a file as one from that tracker and then plays it with its
// emulation of the tracker (its ramps, loops and arpeggio among others).
void name_as_the_tracker_writes_it(std::vector<std::uint8_t>& bytes) {
    static const char name[] = "FastTracker v2.00";
    constexpr std::size_t at = 38, length = sizeof name - 1, field = 20;
    if (bytes.size() < at + field || std::memcmp(bytes.data() + at, name, length) != 0) return;
    for (std::size_t i = at + length; i < at + field; ++i)
        if (bytes[i] == 0) bytes[i] = ' ';
}

}  // namespace

int main(int argc, char** argv) {
    const bool as_tracker = argc == 3 && std::strcmp(argv[1], "--as-ft2") == 0;
    const bool usage_error = argc != 2 && !as_tracker;
    if (usage_error || std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0) {
        std::fputs(
            "usage: xm-oracle-corpus [--as-ft2] FOLDER\n"
            "\n"
            "Writes the oracle's small test modules (one behaviour each) into FOLDER,\n"
            "which must exist; then run xm-oracle FOLDER/*.xm.\n"
            "\n"
            "  --as-ft2  pad the tracker name with spaces, as FastTracker 2 writes it;\n"
            "            libopenmpt then plays the modules as that tracker's files\n",
            usage_error ? stderr : stdout);
        return usage_error ? 2 : 0;
    }
    const char* folder = argv[argc - 1];
    corpus::Entries all = corpus::flow_modules();
    for (auto* part :
         {corpus::effect_modules, corpus::tuning_modules, corpus::instrument_modules, corpus::file_modules})
        for (corpus::Entry& e : part()) all.push_back(std::move(e));
    for (corpus::Entry& e : all) {
        if (as_tracker) name_as_the_tracker_writes_it(e.bytes);
        const std::string path = std::string(folder) + "/" + e.name + ".xm";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const bool ok = f && std::fwrite(e.bytes.data(), 1, e.bytes.size(), f) == e.bytes.size();
        if (!f || std::fclose(f) != 0 || !ok) {
            std::fprintf(stderr, "xm-oracle-corpus: %s: cannot write the file\n", path.c_str());
            return 1;
        }
    }
    std::printf("%zu modules written to %s\n", all.size(), folder);
    return 0;
}
