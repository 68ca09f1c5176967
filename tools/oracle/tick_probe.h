#pragma once
// A tick-by-tick look at one rendition: the pitch and the level of the mix
// in each tick, to pin down what a player does on which tick. Meant for
// one-voice modules of a plain wave at a steady tempo.
#include "tools/oracle/rendition.h"

#include <vector>

namespace oracle {

struct TickMeasure {
    double hz = 0;  // from the upward zero crossings of the left+right mix, 0 = fewer than two
    int peak = 0;   // largest |left+right| / 2 in the tick
};

std::vector<TickMeasure> measure_ticks(const Rendition& r, int frames_per_tick, int ticks);

// Frames per tick at the module's default tempo (5 * rate / (2 * bpm)), 0 when unknown.
int frames_per_tick_of(const Bytes& module);

}  // namespace oracle
