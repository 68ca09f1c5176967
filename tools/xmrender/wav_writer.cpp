#include "tools/xmrender/wav_writer.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int channels = 2;
constexpr int bytes_per_frame = 4;
constexpr long data_size_offset = 40;
constexpr long riff_size_offset = 4;
constexpr std::uint32_t unknown_size = 0xFFFFFFFF;

void put_u16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void put_u32(unsigned char* p, std::uint32_t v) {
    put_u16(p, static_cast<std::uint16_t>(v));
    put_u16(p + 2, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

WavWriter::~WavWriter() {
    if (file_) close();
}

bool WavWriter::open(const std::string& path, std::int32_t rate) {
    to_stdout_ = path == "-";
    file_ = to_stdout_ ? stdout : std::fopen(path.c_str(), "wb");
    if (!file_) return false;
    frames_ = 0;
    ok_ = true;
    unsigned char h[44] = {};
    std::memcpy(h, "RIFF", 4);
    if (to_stdout_) put_u32(h + riff_size_offset, unknown_size);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put_u32(h + 16, 16);
    put_u16(h + 20, 1);  // PCM
    put_u16(h + 22, channels);
    put_u32(h + 24, static_cast<std::uint32_t>(rate));
    put_u32(h + 28, static_cast<std::uint32_t>(rate) * bytes_per_frame);
    put_u16(h + 32, bytes_per_frame);
    put_u16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    if (to_stdout_) put_u32(h + data_size_offset, unknown_size);
    ok_ = std::fwrite(h, 1, sizeof h, file_) == sizeof h;
    return ok_;
}

bool WavWriter::write(const std::int16_t* frames, std::int32_t count) {
    if (!file_ || count <= 0) return ok_;
    unsigned char buffer[4096];
    std::int32_t done = 0;
    while (done < count) {
        const std::int32_t n = std::min<std::int32_t>(count - done, sizeof buffer / bytes_per_frame);
        for (std::int32_t i = 0; i < n * channels; ++i)
            put_u16(buffer + 2 * i, static_cast<std::uint16_t>(frames[done * channels + i]));
        ok_ = ok_ && std::fwrite(buffer, 1, static_cast<std::size_t>(n) * bytes_per_frame, file_) ==
                         static_cast<std::size_t>(n) * bytes_per_frame;
        done += n;
    }
    frames_ += static_cast<std::uint64_t>(count);
    return ok_;
}

bool WavWriter::close() {
    if (!file_) return false;
    if (to_stdout_) {
        ok_ = std::fflush(file_) == 0 && ok_;
        file_ = nullptr;
        return ok_;
    }
    const std::uint64_t data_bytes = frames_ * bytes_per_frame;
    unsigned char size[4];
    put_u32(size, static_cast<std::uint32_t>(data_bytes));
    ok_ = ok_ && std::fseek(file_, data_size_offset, SEEK_SET) == 0 && std::fwrite(size, 1, 4, file_) == 4;
    put_u32(size, static_cast<std::uint32_t>(data_bytes + 36));
    ok_ = ok_ && std::fseek(file_, riff_size_offset, SEEK_SET) == 0 && std::fwrite(size, 1, 4, file_) == 4;
    ok_ = (std::fclose(file_) == 0) && ok_;
    file_ = nullptr;
    return ok_;
}
