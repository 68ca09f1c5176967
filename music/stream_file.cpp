// The file-backed stream set, for tools that load a module from disk: the
// open reads the file into a buffer owned by the stream. Only a regular
// file of at most module_file_limit bytes is read, and nothing else is
// opened: a device (/dev/zero), a pipe or a folder is refused before a
// byte is read, a file too large by its size alone.
#include "music/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nolv::xm::detail {

namespace {

void say(std::string* reason, const std::string& text) {
    if (reason) *reason = text;
}

// What a path is when it is not a regular file.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool fits(std::int64_t size, std::string* reason) {
    if (size <= module_file_limit) return true;
    say(reason, std::to_string(size) + " bytes, more than the " + std::to_string(module_file_limit >> 20) +
                    " MiB a module file may have");
    return false;
}

// The file's bytes, read up to one byte past the limit: a file that grows
// while it is read, or says it is empty (as /proc files do), is still
// bounded.
bool read_bytes(int fd, std::int64_t expected, std::vector<unsigned char>& bytes, std::string* reason) {
    bytes.resize(static_cast<std::size_t>(expected) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > static_cast<std::size_t>(module_file_limit)) return fits(module_file_limit + 1, reason);
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, module_file_limit + 1));
        }
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return say(reason, std::strerror(errno)), false;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

}  // namespace

void* file_open_checked(const char* path, std::string* reason) {
    if (path == nullptr) return say(reason, "no file named"), nullptr;
    // stat first: opening a device can itself do something (a tape, a
    // watchdog), and a FIFO's open waits for a writer.
    struct stat info {};
    if (stat(path, &info) != 0) return say(reason, std::strerror(errno)), nullptr;
    if (!S_ISREG(info.st_mode)) return say(reason, std::string(kind_of(info.st_mode)) + ", not a module file"), nullptr;
    if (!fits(info.st_size, reason)) return nullptr;
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return say(reason, std::strerror(errno)), nullptr;
    // What was opened may not be what was looked at.
    std::vector<unsigned char> bytes;
    const bool read = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && fits(info.st_size, reason) &&
                      read_bytes(fd, info.st_size, bytes, reason);
    close(fd);
    if (!read) {
        if (reason && reason->empty()) *reason = "changed while it was opened";
        return nullptr;
    }
    auto* copy = new unsigned char[bytes.size() + 1];
    std::memcpy(copy, bytes.data(), bytes.size());
    auto* s = new ResourceStream;
    s->data = copy;
    s->size = static_cast<std::int32_t>(bytes.size());
    return s;
}

void* file_open(const char* path) { return file_open_checked(path, nullptr); }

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
