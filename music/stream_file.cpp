// The file-backed stream set, for tools that load a module from disk: the
// open reads the whole file into a buffer owned by the stream.
#include "music/stream.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace nolv::xm::detail {

namespace {

bool read_whole_file(const char* path, std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    bool ok = true;
    unsigned char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (bytes.size() >= static_cast<std::size_t>(INT32_MAX)) {
            ok = false;
            break;
        }
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
}

}  // namespace

void* file_open(const char* path) {
    if (path == nullptr) return nullptr;
    std::vector<unsigned char> bytes;
    if (!read_whole_file(path, bytes)) return nullptr;
    auto* copy = new unsigned char[bytes.size() + 1];
    std::copy(bytes.begin(), bytes.end(), copy);
    auto* s = new ResourceStream;
    s->data = copy;
    s->size = static_cast<std::int32_t>(bytes.size());
    return s;
}

void file_close(void* stream) {
    auto* s = static_cast<ResourceStream*>(stream);
    if (s == nullptr) return;
    delete[] s->data;  // the file's bytes belong to its stream
    delete s;
}

StreamCallbacks file_stream_callbacks() {
    return StreamCallbacks{file_open, file_close, resource_read, resource_seek, resource_tell};
}

}  // namespace nolv::xm::detail
