// render_wav IN.xm OUT.wav: renders one pass through an XM module (until it
// comes back to an order position it has played) to a 44100 Hz 16-bit
// stereo WAV file, with the installed nolv-xm library alone.
#include <nolv/xm.hpp>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;

void put_u16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put_u32(std::vector<unsigned char>& out, std::uint32_t v) {
    put_u16(out, v & 0xffff);
    put_u16(out, v >> 16);
}

std::vector<unsigned char> wav_header(std::uint32_t frames) {
    const std::uint32_t data_bytes = frames * 4;
    std::vector<unsigned char> h;
    for (char c : std::string("RIFF")) h.push_back(c);
    put_u32(h, 36 + data_bytes);
    for (char c : std::string("WAVEfmt ")) h.push_back(c);
    put_u32(h, 16);  // format chunk size
    put_u16(h, 1);   // PCM
    put_u16(h, 2);   // stereo
    put_u32(h, rate);
    put_u32(h, rate * 4);  // bytes a second
    put_u16(h, 4);         // bytes a frame
    put_u16(h, 16);        // bits a sample
    for (char c : std::string("data")) h.push_back(c);
    put_u32(h, data_bytes);
    return h;
}

// Samples are written little-endian whatever the machine.
void put_samples(std::vector<unsigned char>& out, const std::int16_t* samples, int count) {
    for (int i = 0; i < count; ++i) put_u16(out, static_cast<std::uint16_t>(samples[i]));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf(
            "usage: render_wav IN.xm OUT.wav\n"
            "Renders one pass through the module to 44100 Hz 16-bit stereo WAV.\n");
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_wav IN.xm OUT.wav (--help for more)\n");
        return 2;
    }
    std::string error;
    const std::optional<nolv::xm::Song> song = nolv::xm::Song::load_file(argv[1], &error);
    if (!song) {
        std::fprintf(stderr, "render_wav: %s\n", error.c_str());  // "IN.xm: why"
        return 1;
    }
    const std::int64_t frames = song->play_length(rate);
    nolv::xm::Player player(*song, rate);

    // Written to a temporary name and renamed at the end: a failed run
    // leaves no half-written OUT.wav behind.
    const std::string temporary = std::string(argv[2]) + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "render_wav: cannot write %s: %s\n", temporary.c_str(), std::strerror(errno));
        return 1;
    }
    std::vector<unsigned char> bytes = wav_header(static_cast<std::uint32_t>(frames));
    std::vector<std::int16_t> block(2 * 4096);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    for (std::int64_t done = 0; ok && done < frames;) {
        const int n = static_cast<int>(frames - done < 4096 ? frames - done : 4096);
        player.render(block.data(), n);
        bytes.clear();
        put_samples(bytes, block.data(), 2 * n);
        ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        done += n;
    }
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "render_wav: cannot write %s: %s\n", argv[2], std::strerror(errno));
        std::remove(temporary.c_str());
        return 1;
    }
    std::printf("%s: %lld frames (%.1f s)\n", argv[2], static_cast<long long>(frames), double(frames) / rate);
    return 0;
}
