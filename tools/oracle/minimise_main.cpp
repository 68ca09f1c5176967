// xm-oracle-minimise: for a seed of xm-oracle-fuzz where the peers agree and
// ours does not, shrinks the module while that stays so, writes the
// smallest one and prints it with the first tick where ours differs.
#include "tools/oracle/focused_module.h"
#include "tools/oracle/minimise.h"
#include "tools/oracle/module_text.h"
#include "tools/oracle/random_module.h"
#include "tools/oracle/tick_probe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char* const usage =
    "usage: xm-oracle-minimise [--seconds S] [--focus NAME] [-o OUT.xm] SEED\n"
    "\n"
    "Shrinks module SEED of xm-oracle-fuzz (dropping order positions, channels, rows,\n"
    "cells and their parts, instruments, samples, envelopes, auto-vibrato, fadeout,\n"
    "tunings) while the peers agree on it and ours does not; writes the smallest\n"
    "module to OUT.xm (default SEED.min.xm) and prints it, its windows and the ticks\n"
    "around the first one where ours differs from both peers. With --focus, SEED is a\n"
    "module of that focus of xm-oracle-fuzz.\n";

// Level and pitch of one tick, as shares of the render's loudest tick, so
// that players of different loudness compare.
struct Tick {
    double hz = 0, level = 0;
};

std::vector<Tick> ticks_of(const oracle::Rendition& r, int frames_per_tick) {
    const auto measured = oracle::measure_ticks(r, frames_per_tick, 1 << 20);
    int loudest = 1;
    for (const oracle::TickMeasure& m : measured) loudest = std::max(loudest, m.peak);
    std::vector<Tick> out;
    for (const oracle::TickMeasure& m : measured) out.push_back({m.hz, static_cast<double>(m.peak) / loudest});
    return out;
}

bool alike(const Tick& a, const Tick& b) {
    const bool pitch = std::fabs(a.hz - b.hz) <= 0.01 * std::max(a.hz, b.hz) + 1;
    return pitch && std::fabs(a.level - b.level) <= 0.05;
}

void print_first_tick(const oracle::Bytes& bytes, double seconds) {
    oracle::RenderRequest r;
    r.audio_seconds = r.sequence_seconds = seconds;
    const int frames = oracle::frames_per_tick_of(bytes);
    if (frames <= 0) return;
    const auto ours = ticks_of(oracle::render_ours(bytes, r), frames);
    const auto xmp = ticks_of(oracle::render_libxmp(bytes, r), frames);
    const auto mpt = ticks_of(oracle::render_libopenmpt(bytes, r), frames);
    const std::size_t n = std::min({ours.size(), xmp.size(), mpt.size()});
    std::size_t first = n;
    for (std::size_t t = 0; t < n && first == n; ++t)
        if (alike(xmp[t], mpt[t]) && !alike(ours[t], xmp[t]) && !alike(ours[t], mpt[t])) first = t;
    if (first == n) {
        std::printf("no single tick where ours differs from both peers in pitch or level (at the default tempo)\n");
        return;
    }
    std::printf(
        "first tick where ours differs from both: %zu (at the default tempo; levels as shares of the loudest)\n",
        first);
    std::printf("  tick    ours Hz level   libxmp Hz level   libopenmpt Hz level\n");
    for (std::size_t t = first >= 3 ? first - 3 : 0; t < std::min(n, first + 6); ++t)
        std::printf("  %4zu %10.1f %5.2f  %10.1f %5.2f  %10.1f %5.2f%s\n", t, ours[t].hz, ours[t].level, xmp[t].hz,
                    xmp[t].level, mpt[t].hz, mpt[t].level, t == first ? "  <-" : "");
}

}  // namespace

int main(int argc, char** argv) {
    oracle::DifferentialRequest request;
    std::string out;
    const char* seed_text = nullptr;
    const oracle::Focus* focus = nullptr;
    bool known_focus = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            request.seconds = std::strtod(argv[++i], nullptr);
        } else if (a == "--focus" && i + 1 < argc) {
            focus = oracle::find_focus(argv[++i]);
            known_focus = focus != nullptr;
        } else if (a == "-o" && i + 1 < argc) {
            out = argv[++i];
        } else if (a[0] != '-' && seed_text == nullptr) {
            seed_text = argv[i];
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (seed_text == nullptr || request.seconds <= 0 || !known_focus) {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::uint64_t seed = std::strtoull(seed_text, nullptr, 10);
    if (out.empty()) out = std::to_string(seed) + ".min.xm";
    const xmwriter::Module start = oracle::module_of_seed(seed, focus);
    const oracle::Keeps keeps = oracle::ours_differs(request, oracle::differs_in_a_window(start, request));
    if (!keeps(start)) {
        std::printf("seed %llu: the peers do not agree, or ours agrees with them: nothing to minimise\n",
                    static_cast<unsigned long long>(seed));
        return 1;
    }
    int tries = 0;
    const xmwriter::Module smallest = oracle::minimise(start, keeps, tries);
    const oracle::Bytes bytes = oracle::module_bytes_as_ft2(smallest);
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("seed %llu: %d modules tried; the smallest is %s:\n", static_cast<unsigned long long>(seed), tries,
                out.c_str());
    std::fputs(oracle::module_text(smallest).c_str(), stdout);
    std::fputs(oracle::window_table(bytes, request).c_str(), stdout);
    print_first_tick(bytes, request.seconds);
    return 0;
}
