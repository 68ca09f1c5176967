#include "tools/oracle/tick_probe.h"

#include <cstdlib>

namespace oracle {

namespace {

// Upward zero crossings between frames first and end of the mono mix, each
// placed between its two frames by linear interpolation.
TickMeasure measure_span(const std::vector<std::int16_t>& pcm, std::size_t first, std::size_t end) {
    TickMeasure m;
    double first_crossing = -1, last_crossing = -1;
    int crossings = 0;
    int previous = 0;
    for (std::size_t f = first; f < end; ++f) {
        const int s = pcm[2 * f] + pcm[2 * f + 1];
        if (std::abs(s) / 2 > m.peak) m.peak = std::abs(s) / 2;
        if (f > first && previous < 0 && s >= 0) {
            const double at = static_cast<double>(f - 1) + static_cast<double>(previous) / (previous - s);
            if (crossings == 0) first_crossing = at;
            last_crossing = at;
            ++crossings;
        }
        previous = s;
    }
    if (crossings >= 2) m.hz = (crossings - 1) * rate / (last_crossing - first_crossing);
    return m;
}

}  // namespace

std::vector<TickMeasure> measure_ticks(const Rendition& r, int frames_per_tick, int ticks) {
    std::vector<TickMeasure> out;
    const std::size_t frames = r.pcm.size() / 2;
    for (int t = 0; t < ticks; ++t) {
        const std::size_t first = static_cast<std::size_t>(t) * static_cast<std::size_t>(frames_per_tick);
        if (first + static_cast<std::size_t>(frames_per_tick) > frames) break;
        out.push_back(measure_span(r.pcm, first, first + static_cast<std::size_t>(frames_per_tick)));
    }
    return out;
}

int frames_per_tick_of(const Bytes& module) {
    if (module.size() < 80) return 0;
    const int bpm = module[78] | (module[79] << 8);
    return bpm > 0 ? 5 * rate / (2 * bpm) : 0;
}

}  // namespace oracle
