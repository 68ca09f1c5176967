// The file-backed stream set, for tools that load a module from disk. Only
// a regular file of at most module_file_limit bytes is read, and nothing
// else is opened: a device (/dev/zero), a pipe or a folder is refused before
// a byte is read, a file too large by its size alone. A file that states its
// size is read where the loader asks, so its sample data go straight into
// the song and the file is never held in memory whole; the size seen at the
// open bounds every read, so a file that grows meanwhile adds nothing. One
// that says it is empty (as files in /proc do) is read whole at the open.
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

// The stream behind a file: its bytes when they were read whole (view.data),
// or the open file they are read from (fd) and its size.
struct FileStream {
    ResourceStream view;  // first, so that the stream is also a ResourceStream
    int fd = -1;
};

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
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && fits(info.st_size, reason);
    auto* s = new FileStream;
    if (regular && info.st_size > 0) {
        s->fd = fd;
        s->view.size = static_cast<std::int32_t>(info.st_size);
        return s;
    }
    std::vector<unsigned char> bytes;
    const bool read = regular && read_bytes(fd, info.st_size, bytes, reason);
    close(fd);
    if (!read) {
        delete s;
        if (reason && reason->empty()) *reason = "changed while it was opened";
        return nullptr;
    }
    auto* copy = new unsigned char[bytes.size() + 1];
    std::memcpy(copy, bytes.data(), bytes.size());
    s->view.data = copy;
    s->view.size = static_cast<std::int32_t>(bytes.size());
    return s;
}

void* file_open(const char* path) { return file_open_checked(path, nullptr); }

void file_close(void* stream) {
    auto* s = static_cast<FileStream*>(stream);
    if (s == nullptr) return;
    if (s->fd >= 0) close(s->fd);
    delete[] s->view.data;  // the file's bytes belong to its stream
    delete s;
}

namespace {

std::int32_t file_read(void* destination, std::int32_t count, void* stream) {
    auto* s = static_cast<FileStream*>(stream);
    if (s == nullptr || s->fd < 0) return resource_read(destination, count, s ? &s->view : nullptr);
    ResourceStream& v = s->view;
    if (count <= 0 || v.position < 0 || v.position >= v.size) return 0;
    const std::int32_t wanted = std::min(count, v.size - v.position);
    std::int32_t got = 0;
    while (got < wanted) {
        const ssize_t n = pread(s->fd, static_cast<unsigned char*>(destination) + got,
                                static_cast<std::size_t>(wanted - got), static_cast<off_t>(v.position) + got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the file shrank, or cannot be read: the rest reads as missing
        got += static_cast<std::int32_t>(n);
    }
    v.position += got;
    return got;
}

void file_seek(void* stream, std::int32_t offset, std::uint8_t origin) {
    auto* s = static_cast<FileStream*>(stream);
    resource_seek(s ? &s->view : nullptr, offset, origin);
}

std::int32_t file_tell(void* stream) {
    auto* s = static_cast<FileStream*>(stream);
    return resource_tell(s ? &s->view : nullptr);
}

}  // namespace

StreamCallbacks file_stream_callbacks() {
    return StreamCallbacks{file_open, file_close, file_read, file_seek, file_tell};
}

}  // namespace nolv::xm::detail
