// The web build's resources: the page's data file, mounted at /data before
// the program starts, holds what the desktop links into the executable.
#include <cstdio>
#include <cstring>
#include <vector>

#include "resources/embedded_resources.h"

namespace {
struct LoadedResource {
    std::vector<unsigned char> bytes;
    bool read = false;
};

bool read_file(const char* path, std::vector<unsigned char>* bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes->insert(bytes->end(), buffer, buffer + got);
    std::fclose(file);
    return true;
}
}  // namespace

std::optional<EmbeddedResource> find_embedded_resource(const char* type, int id) {
    if (type == nullptr || std::strcmp(type, "XM") != 0 || id != 101) return std::nullopt;
    static LoadedResource song;  // read once, kept for the program's life like a linked resource
    if (!song.read) song.read = read_file("/data/song.xm", &song.bytes);
    if (!song.read || song.bytes.empty()) return std::nullopt;
    return EmbeddedResource{song.bytes.data(), song.bytes.size()};
}
