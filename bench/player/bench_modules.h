#pragma once
// The modules the player benchmark renders.
#include <cstdint>
#include <string>
#include <vector>

struct BenchModule {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// A 20-channel module with a note on every channel of every row, played by
// looping 16-bit samples (forward and ping-pong) at 3 ticks a row.
std::vector<std::uint8_t> dense_module_bytes();

// The dense module; a sparse 4-channel and a 6-channel module of the usual
// shape (speed 6, notes on some rows, running effects) with short 8-bit
// loops, where the per-tick and per-block costs weigh more than the mixing;
// a 22-channel module of that shape with 16-bit tones beside the 8-bit
// loops; and the song linked into the program when there is one.
std::vector<BenchModule> bench_modules();
