#pragma once
// Follows a module's order list row by row the way the player advances:
// pattern breaks, position jumps and per-channel pattern loops. Speed and
// tempo are taken as fixed, so it also counts any effect that would change
// them.
#include <vector>

#include "tools/xmwriter/xm_writer.h"

struct WalkedRow {
    int order;
    int row;
};

struct SongWalk {
    std::vector<WalkedRow> rows;        // every row played, in order, until the song starts over
    std::vector<int> order_start_rows;  // played-row index at which each order position is entered first (-1 never)
    int timing_effects = 0;             // Fxx and EEx seen
};

SongWalk walk_song(const xmwriter::Module& module);
