#pragma once
// The order list: thirteen sections, each split into order positions of at
// most 64 played rows. One position is shortened by a pattern break and one
// plays its first bar twice through a pattern loop; the rows played are what
// counts for the timing.
#include <array>
#include <vector>

namespace composer {

struct OrderSlot {
    int section = 0;
    int start_row = 0;    // first song row this position plays
    int played_rows = 0;  // rows it plays, repeats included
    int stored_rows = 0;  // rows its pattern holds
    int loop_rows = 0;    // the first loop_rows rows play twice (pattern loop)
    int break_row = -1;   // a pattern break on this row ends the position
};

struct SongLayout {
    std::vector<OrderSlot> orders;
    std::vector<int> section_starts;  // song rows, one per section
    int total_rows = 0;               // rows played before the song starts over
};

constexpr std::array<int, 13> orders_per_section = {4, 2, 4, 4, 2, 2, 2, 2, 2, 2, 4, 4, 3};
constexpr int song_channels = 20;
constexpr int song_patterns = 42;

SongLayout make_song_layout();

}  // namespace composer
