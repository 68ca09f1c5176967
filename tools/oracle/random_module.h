#pragma once
// Seeded random modules for differential testing: every effect and
// volume-column command with random parameters (zero ones, which take the
// memories, included), notes, key offs and instrument numbers in every
// combination, instruments with envelopes, fadeout, auto-vibrato and
// several keymapped samples, linear or Amiga frequencies. The same seed
// always gives the same module, on every machine.
#include "tools/xmwriter/xm_writer.h"

#include <cstdint>

namespace oracle {

// A small generator of its own (the standard distributions differ between
// libraries): splitmix64.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // 0 .. bound - 1 (bound > 0).
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    // lowest .. highest, both included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

// Module number seed; libopenmpt takes its tracker name as FastTracker 2's.
xmwriter::Module random_module(std::uint64_t seed);

// The bytes of a module, with the tracker name padded with spaces as
// FastTracker 2 writes it (libopenmpt then plays it with that tracker's
// emulation).
std::vector<std::uint8_t> module_bytes_as_ft2(const xmwriter::Module& module);

}  // namespace oracle
