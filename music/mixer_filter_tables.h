// The tap tables of the cubic and sinc filters: integer taps for the
// positions between two frames, each position's taps summing to exactly
// 2^filter_tap_bits, so that a constant signal keeps its level exactly and
// a dot product with 16-bit frames is exact in 32 bits.
#pragma once

#include <cstdint>

namespace nolv::xm::detail {

constexpr int filter_phase_bits = 11;  // 2048 positions between two frames
constexpr int filter_phases = 1 << filter_phase_bits;
constexpr int filter_tap_bits = 14;

constexpr int cubic_taps = 4;
constexpr int cubic_before = 1;  // taps before the frame at the position
constexpr int sinc_filter_taps = 8;
constexpr int sinc_before = 3;

// Taps for positions 0, 1/filter_phases, ... 1 past a frame (the last entry
// is the next frame's first).
template <int Taps>
struct FilterTable {
    alignas(16) int16_t taps[filter_phases + 1][Taps];
};

// The nearest table position to a 32-bit fraction of a frame.
inline uint32_t filter_phase(uint32_t fraction) { return ((fraction >> (31 - filter_phase_bits)) + 1) >> 1; }

// Each table is built on its first call and only read after, by every
// player; the first call is best made before mixing (set_interpolation does).
const FilterTable<cubic_taps>& cubic_table();
// The sinc table for a step (32.32, either sign): a sample played faster
// than the output rate gets a narrower band.
const FilterTable<sinc_filter_taps>& sinc_table(int64_t step);

}  // namespace nolv::xm::detail
