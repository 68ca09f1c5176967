// xm-oracle-corpus: writes the oracle's own modules into a folder.
#include "tools/oracle/corpus.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0) {
        std::fputs(
            "usage: xm-oracle-corpus FOLDER\n"
            "\n"
            "Writes the oracle's small test modules (one behaviour each) into FOLDER,\n"
            "which must exist; then run xm-oracle FOLDER/*.xm.\n",
            argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    corpus::Entries all = corpus::flow_modules();
    for (auto* part : {corpus::effect_modules, corpus::instrument_modules, corpus::file_modules})
        for (corpus::Entry& e : part()) all.push_back(std::move(e));
    for (const corpus::Entry& e : all) {
        const std::string path = std::string(argv[1]) + "/" + e.name + ".xm";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const bool ok = f && std::fwrite(e.bytes.data(), 1, e.bytes.size(), f) == e.bytes.size();
        if (!f || std::fclose(f) != 0 || !ok) {
            std::fprintf(stderr, "xm-oracle-corpus: %s: cannot write the file\n", path.c_str());
            return 1;
        }
    }
    std::printf("%zu modules written to %s\n", all.size(), argv[1]);
    return 0;
}
