#pragma once
// The rows a module plays, in order, through the library's player (its one
// rule for a pass through the song), and the effects among them that would
// change the speed or the tempo.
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
