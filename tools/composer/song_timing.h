#pragma once
// Where the song's sections fall in time. The song runs at a fixed 3 ticks
// per row and 64 BPM; the player makes a tick of whole frames, so every row
// lasts exactly frames_per_row() frames and row r starts at r times that.
// The sections of the arrangement start at the rows nearest to the scene
// changes of the show.
#include <array>
#include <vector>

namespace composer {

constexpr int output_rate = 44100;
constexpr int song_speed = 3;  // ticks per row
constexpr int song_bpm = 64;

// The show's scene changes, in milliseconds, and the end of the show.
constexpr std::array<int, 12> scene_starts_ms = {27000,  40000,  66000,  93000,  105000, 119000,
                                                 132000, 145000, 159000, 171000, 198500, 225000};
constexpr int show_end_ms = 245000;
constexpr int section_count = static_cast<int>(scene_starts_ms.size()) + 1;

// Frames per tick as the player computes it from the tempo:
// truncate(1000 / (bpm * 0.4) * rate * 0.001) with single-precision constants.
int frames_per_tick(int bpm, int rate);
int frames_per_row();

// Start of a row in milliseconds (exact, not rounded).
double row_start_ms(long row);

// The row whose start lies nearest to a time.
int nearest_row(double ms);

// Row counts of the thirteen sections: each section after the first starts
// at the row nearest to its scene change, and the last one runs until the
// first row boundary at or after the end of the show.
std::vector<int> section_row_counts();

}  // namespace composer
