// The per-frame loops of the mixer (see mixer_frames.cpp). step is the
// signed 32.32 advance per output frame (negative when moving backward); each
// returns the position after count frames. data are 16-bit frames, or 8-bit
// ones read as their value times 256.
#pragma once

#include <cstdint>

namespace nolv::xm::detail {

// Constant gains (target / 255).
uint64_t mix_constant_gains(float* out, const int16_t* data, uint64_t position, int64_t step, int32_t count,
                            float left_gain, float right_gain);
uint64_t mix_constant_gains(float* out, const int8_t* data, uint64_t position, int64_t step, int32_t count,
                            float left_gain, float right_gain);

// Gains that grow by the increments after every frame; the gains after the
// last frame are handed back.
uint64_t mix_ramped_gains(float* out, const int16_t* data, uint64_t position, int64_t step, int32_t count,
                          double& left_gain, double& right_gain, float left_increment, float right_increment);
uint64_t mix_ramped_gains(float* out, const int8_t* data, uint64_t position, int64_t step, int32_t count,
                          double& left_gain, double& right_gain, float left_increment, float right_increment);

}  // namespace nolv::xm::detail
