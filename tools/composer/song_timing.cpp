#include "tools/composer/song_timing.h"

#include <cmath>

namespace composer {

int frames_per_tick(int bpm, int rate) {
    const double per_tick = 1000.0 / (bpm * static_cast<double>(0.4f)) * rate * static_cast<double>(0.001f);
    return static_cast<int>(per_tick);
}

int frames_per_row() { return frames_per_tick(song_bpm, output_rate) * song_speed; }

double row_start_ms(long row) { return static_cast<double>(row) * frames_per_row() * 1000.0 / output_rate; }

int nearest_row(double ms) { return static_cast<int>(std::lround(ms * output_rate / 1000.0 / frames_per_row())); }

std::vector<int> section_row_counts() {
    std::vector<int> starts = {0};
    for (int ms : scene_starts_ms) starts.push_back(nearest_row(ms));
    const double rows_to_end = show_end_ms * static_cast<double>(output_rate) / 1000.0 / frames_per_row();
    starts.push_back(static_cast<int>(std::ceil(rows_to_end)));
    std::vector<int> counts;
    for (std::size_t i = 1; i < starts.size(); ++i) counts.push_back(starts[i] - starts[i - 1]);
    return counts;
}

}  // namespace composer
