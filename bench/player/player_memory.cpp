// Peak memory of loading a module made only of 8-bit samples from its file
// and playing two seconds of it: ours, libxmp and libopenmpt. Each load runs
// in a child process of its own, the players in turn, round after round;
// a child that only starts gives the base every figure is measured from.
// Printed per player: the median peak resident memory above that base, and
// its ratio to the module's sample bytes.
//
//   player_memory [--rounds N] [--megabytes M] [--keep FILE]
#include <nolv/xm.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/player/interleaved_rounds.h"
#include "tools/xmwriter/xm_writer.h"

#if NOLV_BENCH_LIBXMP
#include <xmp.h>
#endif
#if NOLV_BENCH_LIBOPENMPT
#include <libopenmpt/libopenmpt.hpp>
#endif

namespace {

constexpr int rate = 44100;
constexpr int block = 882;
constexpr int blocks = 100;  // two seconds
constexpr int instruments = 16;
constexpr int channels = 8;

// Sixteen instruments of one long 8-bit sample each, looping, and a pattern
// that plays each of them.
xmwriter::Module eight_bit_module(std::int64_t sample_bytes) {
    xmwriter::Module m;
    m.name = "eight-bit only";
    m.channel_count = channels;
    m.orders = {0};
    const int frames = static_cast<int>(sample_bytes / instruments);
    std::uint32_t seed = 5;
    for (int i = 0; i < instruments; ++i) {
        xmwriter::Instrument& ins = m.instruments.emplace_back();
        xmwriter::Sample& s = ins.samples.emplace_back();
        s.loop = xmwriter::LoopType::forward;
        s.loop_start = 0;
        s.loop_length = static_cast<std::uint32_t>(frames);
        s.pcm.resize(static_cast<std::size_t>(frames));
        for (std::int16_t& v : s.pcm)
            v = static_cast<std::int16_t>(static_cast<std::int8_t>((seed = seed * 69069u + 1) >> 24));
    }
    xmwriter::Pattern& p = m.patterns.emplace_back(xmwriter::make_pattern(64, channels));
    for (int row = 0; row < 64; row += 4)
        for (int ch = 0; ch < channels; ++ch)
            p.at(row, ch) = {xmwriter::note_of(4, (row + ch) % 12), static_cast<std::uint8_t>(1 + (row / 4 + ch) % 16),
                             0, 0, 0};
    return m;
}

void play_ours(const char* path) {
    std::string error;
    auto song = nolv::xm::Song::load_file(path, &error);
    if (!song) {
        std::fprintf(stderr, "ours: %s\n", error.c_str());
        std::_Exit(1);
    }
    nolv::xm::Player player(*song, rate);
    player.set_repeat(-1);  // as the peers, which loop
    std::vector<std::int16_t> out(2 * block);
    for (int b = 0; b < blocks; ++b) player.render(out.data(), block);
}

#if NOLV_BENCH_LIBXMP
void play_libxmp(const char* path) {
    xmp_context ctx = xmp_create_context();
    if (xmp_load_module(ctx, const_cast<char*>(path)) != 0 || xmp_start_player(ctx, rate, 0) != 0) std::_Exit(1);
    std::vector<std::int16_t> out(2 * block);
    for (int b = 0; b < blocks; ++b) xmp_play_buffer(ctx, out.data(), block * 4, 0);
    xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
}
#endif

#if NOLV_BENCH_LIBOPENMPT
void play_libopenmpt(const char* path) {
    std::ifstream file(path, std::ios::binary);
    openmpt::module module(file);
    std::vector<std::int16_t> out(2 * block);
    for (int b = 0; b < blocks; ++b) module.read_interleaved_stereo(rate, block, out.data());
}
#endif

void start_only(const char*) {}

struct Contestant {
    const char* name;
    void (*play)(const char*);
    std::vector<double> kilobytes;  // peak resident memory per round
};

// Peak resident kilobytes of a child that runs play(path).
double peak_of(void (*play)(const char*), const char* path) {
    const pid_t child = fork();
    if (child == 0) {
        play(path);
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    double megabytes = 32;
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--megabytes") == 0 && i + 1 < argc) {
            megabytes = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc) {
            keep = argv[++i];
        } else {
            std::fprintf(stderr, "usage: player_memory [--rounds N] [--megabytes M] [--keep FILE]\n");
            return 2;
        }
    }
    const auto sample_bytes = static_cast<std::int64_t>(megabytes * 1024 * 1024);
    std::string path = keep;
    if (path.empty()) {
        char name[] = "/tmp/player-memory-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return 1;
        close(fd);
        path = name;
    }
    if (!xmwriter::save_xm(eight_bit_module(sample_bytes), path)) return 1;

    std::vector<Contestant> contestants{{"start only", start_only, {}}, {"ours", play_ours, {}}};
#if NOLV_BENCH_LIBXMP
    contestants.push_back({"libxmp", play_libxmp, {}});
#endif
#if NOLV_BENCH_LIBOPENMPT
    contestants.push_back({"libopenmpt", play_libopenmpt, {}});
#endif
    for (int r = 0; r < rounds; ++r)
        for (Contestant& c : contestants) c.kilobytes.push_back(peak_of(c.play, path.c_str()));
    if (keep.empty()) unlink(path.c_str());

    const double base = median(contestants[0].kilobytes);
    std::printf("8-bit-only module: %d samples, %.1f MiB of sample data; %d rounds, peak resident memory\n",
                instruments, sample_bytes / 1048576.0, rounds);
    std::printf("%-11s %12s %16s\n", "player", "MiB", "x sample bytes");
    for (std::size_t i = 1; i < contestants.size(); ++i) {
        const std::vector<double>& k = contestants[i].kilobytes;
        if (std::find(k.begin(), k.end(), -1.0) != k.end()) {
            std::printf("%-11s %12s\n", contestants[i].name, "failed");
            continue;
        }
        const double above = (median(contestants[i].kilobytes) - base) * 1024;
        std::printf("%-11s %12.1f %16.2f\n", contestants[i].name, above / 1048576.0, above / sample_bytes);
    }
    return 0;
}
