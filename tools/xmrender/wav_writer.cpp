/*
 * Writes a WAV in three steps: open picks the kind of target and writes a header with provisional
 * sizes, write appends samples and counts frames, and close puts the real sizes in and gives the
 * file its name. The first failure is kept in ok_ and errno_, and the later steps look at ok_ to
 * avoid naming a broken file. A non-null file_ means a file is open, and a writing_ that differs
 * from path_ means a temporary file has to be renamed or removed.
 */
#include "tools/xmrender/wav_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/temporary_file.h"

namespace {

constexpr int channels = 2;
constexpr int bytes_per_frame = 4;
constexpr std::uint32_t unknown_size = 0xFFFFFFFF;
// The plain header: RIFF, fmt, data.
constexpr long plain_header = 44;
// With room for ds64: RIFF, JUNK (28 bytes, the size of a ds64 body without
// a table), fmt, data.
constexpr long ds64_body = 28;
// 44 + 8 + 28 = 80 bytes: the plain header plus the JUNK chunk's 8-byte head and its body.
constexpr long roomy_header = plain_header + 8 + ds64_body;

// Stores byte by byte, low byte first, so the file comes out the same whatever the host's byte
// order; the wider forms build on this one.
void put_u16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void put_u32(unsigned char* p, std::uint32_t v) {
    put_u16(p, static_cast<std::uint16_t>(v));
    put_u16(p + 2, static_cast<std::uint16_t>(v >> 16));
}
void put_u64(unsigned char* p, std::uint64_t v) {
    put_u32(p, static_cast<std::uint32_t>(v));
    put_u32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

enum class Target { new_or_plain_file, seekable_in_place, stream };

// A path that stat cannot read counts as a new file, leaving it to the later create call to report
// any real problem. A directory is sent to the in-place branch, where fopen for writing fails with
// the system's own error.
Target target_kind(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return Target::new_or_plain_file;
    return S_ISBLK(info.st_mode) || S_ISDIR(info.st_mode) ? Target::seekable_in_place : Target::stream;
}

}  // namespace

WavWriter::~WavWriter() { discard(); }

bool WavWriter::fail(int error_number) {
    // Keeps only the first error, as later ones are often just its consequences.
    if (ok_) errno_ = error_number;
    ok_ = false;
    return false;
}

std::string WavWriter::error() const { return errno_ != 0 ? std::strerror(errno_) : "write failed"; }

bool WavWriter::open(const std::string& path, std::int32_t rate, std::uint64_t most_frames) {
    path_ = path;
    to_stdout_ = path == "-";
    frames_ = 0;
    ok_ = true;
    errno_ = 0;
    rf64_ = false;
    const Target kind = to_stdout_ ? Target::stream : target_kind(path);
    streaming_ = kind == Target::stream;
    if (to_stdout_) {
        file_ = stdout;
    } else if (kind == Target::new_or_plain_file) {
        path_ = link_target(path);  // a link stays a link: its file is replaced
        if (!temporary_.create_file(path_)) return fail(errno);
        writing_ = temporary_.path();
        const int fd = temporary_.take_descriptor();  // the lock lasts until fclose
        file_ = fdopen(fd, "wb");
        // The descriptor no longer belongs to temporary_, so closing it and removing the file is
        // done by hand. The errno is saved first because close and unlink may change it.
        if (!file_) {
            fail(errno);
            ::close(fd);
            unlink(writing_.c_str());
            return false;
        }
    } else {
        // Equal to path_ here, which tells close and discard that there is nothing to rename or
        // remove.
        writing_ = path;
        file_ = std::fopen(path.c_str(), "wb");
        if (!file_) return fail(errno);
    }
    // With the default limit this is (4294967295 - 36) / 4 = 1073741814 frames; a render that may
    // be longer gets the room.
    ds64_room_ = !streaming_ && most_frames > (riff_limit_ - (plain_header - 8)) / bytes_per_frame;
    // Starts as zeros, which serve as the JUNK body and as placeholder sizes until fill_sizes
    // runs.
    unsigned char h[roomy_header] = {};
    unsigned char* p = h;
    std::memcpy(p, "RIFF", 4);
    if (streaming_) put_u32(p + 4, unknown_size);
    std::memcpy(p + 8, "WAVE", 4);
    p += 12;
    if (ds64_room_) {
        std::memcpy(p, "JUNK", 4);
        put_u32(p + 4, ds64_body);
        p += 8 + ds64_body;
    }
    std::memcpy(p, "fmt ", 4);
    put_u32(p + 4, 16);
    put_u16(p + 8, 1);  // PCM
    put_u16(p + 10, channels);
    put_u32(p + 12, static_cast<std::uint32_t>(rate));
    put_u32(p + 16, static_cast<std::uint32_t>(rate) * bytes_per_frame);
    put_u16(p + 20, bytes_per_frame);
    put_u16(p + 22, 16);
    std::memcpy(p + 24, "data", 4);
    if (streaming_) put_u32(p + 28, unknown_size);
    const std::size_t size = std::size_t(p + 32 - h);
    // On failure file_ stays set, so close or the destructor still removes the temporary file.
    if (std::fwrite(h, 1, size, file_) != size) return fail(errno);
    return true;
}

bool WavWriter::write(const std::int16_t* frames, std::int32_t count) {
    if (!file_ || count <= 0) return ok_;
    unsigned char buffer[4096];
    std::int32_t done = 0;
    while (ok_ && done < count) {
        // At most 1024 frames (4096 / 4) are converted in one pass.
        const std::int32_t n = std::min<std::int32_t>(count - done, sizeof buffer / bytes_per_frame);
        for (std::int32_t i = 0; i < n * channels; ++i)
            put_u16(buffer + 2 * i, static_cast<std::uint16_t>(frames[done * channels + i]));
        const std::size_t bytes = static_cast<std::size_t>(n) * bytes_per_frame;
        if (std::fwrite(buffer, 1, bytes, file_) != bytes) fail(errno);
        done += n;
    }
    frames_ += static_cast<std::uint64_t>(count);
    return ok_;
}

// The sizes in the header: plain RIFF while they fit, else RF64 with the
// real sizes in the ds64 chunk that takes the JUNK chunk's place.
bool WavWriter::fill_sizes() {
    const std::uint64_t data_bytes = frames_ * bytes_per_frame;
    const long header = ds64_room_ ? roomy_header : plain_header;
    // A RIFF size leaves out its own first 8 bytes: 1000 frames after a plain header give 4000 +
    // 44 - 8 = 4036.
    const std::uint64_t riff_bytes = data_bytes + std::uint64_t(header) - 8;
    rf64_ = riff_bytes > riff_limit_;
    if (rf64_ && !ds64_room_) return fail(EFBIG);
    auto put_at = [&](long at, const void* bytes, std::size_t size) {
        if (std::fseek(file_, at, SEEK_SET) != 0 || std::fwrite(bytes, 1, size, file_) != size) fail(errno);
    };
    unsigned char u32[4];
    put_u32(u32, rf64_ ? unknown_size : static_cast<std::uint32_t>(riff_bytes));
    put_at(4, u32, 4);
    put_u32(u32, rf64_ ? unknown_size : static_cast<std::uint32_t>(data_bytes));
    // The data size is the last field of either header, hence 4 bytes before its end.
    put_at(header - 4, u32, 4);
    if (rf64_) {
        put_at(0, "RF64", 4);
        unsigned char ds64[8 + ds64_body] = {};
        std::memcpy(ds64, "ds64", 4);
        put_u32(ds64 + 4, ds64_body);
        put_u64(ds64 + 8, riff_bytes);
        put_u64(ds64 + 16, data_bytes);
        put_u64(ds64 + 24, frames_);  // sample frames; the table stays empty
        // The JUNK chunk starts at 12 and is also 36 bytes long, so it is replaced exactly and fmt
        // and data stay in place.
        put_at(12, ds64, sizeof ds64);
    }
    return ok_;
}

bool WavWriter::close() {
    if (!file_) return false;
    std::FILE* file = file_;
    if (to_stdout_) {
        // stdout belongs to the process, so it is flushed but not closed.
        file_ = nullptr;
        if (std::fflush(file) != 0) fail(errno);
        return ok_;
    }
    if (ok_ && !streaming_) fill_sizes();
    file_ = nullptr;
    if (std::fclose(file) != 0) fail(errno);
    // Named only after fclose has succeeded, because buffered data may fail to reach the disk as
    // late as that.
    if (ok_ && writing_ != path_ && name_output(writing_, path_, replace_) != 0) fail(errno);
    if (!ok_ && writing_ != path_) unlink(writing_.c_str());
    writing_.clear();
    return ok_;
}

// Does nothing once close has run, since close clears file_; that lets the destructor call it
// unconditionally.
void WavWriter::discard() {
    if (!file_) return;
    if (!to_stdout_) std::fclose(file_);
    file_ = nullptr;
    if (!to_stdout_ && writing_ != path_) unlink(writing_.c_str());
    writing_.clear();
}
