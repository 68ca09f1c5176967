// The mixer's interpolations beside linear (none, cubic, windowed sinc) for
// one voice segment; linear interpolation has its own loops in
// mixer_frames.cpp. Reads around a loop's ends follow the loop, so a looping
// sample joins without a seam.
#pragma once

#include <cstdint>

namespace nolv::xm::detail {

enum class Interpolation : int32_t;
struct XmSample;

// The sample a segment reads, and whether reads before a ping-pong loop's
// start turn back into the loop (true once the voice plays inside the loop;
// before it gets there, the frames before the loop are what it plays).
struct FilterSource {
    const XmSample* sample;
    bool inside_pingpong;
};

// Builds the table the interpolation needs (none for none and linear), so
// that the mixing thread never does; the player calls it when the
// interpolation is chosen.
void prepare_filter_table(Interpolation mode);

// Mixes count frames from position with the gains growing by the increments
// after every frame (0 for constant gains); returns the new position and
// hands back the gains after the last frame.
uint64_t mix_filtered(Interpolation mode, float* out, const FilterSource& source, uint64_t position, int64_t step,
                      int32_t count, double& left_gain, double& right_gain, float left_increment,
                      float right_increment);

}  // namespace nolv::xm::detail
