// mix_voices and convert_block: the hot loop of the player.
//
// A voice is rendered in segments. Each segment ends at the next loop
// boundary, at the end of a volume ramp or at the end of the request, all
// worked out before the segment starts, so the per-frame loops below carry no
// boundary, ramp, loop-type or bit-depth tests (they live in mixer_frames.cpp).
#include "music/mixer.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "music/mixer_filters.h"
#include "music/mixer_frames.h"
#include "music/xm_song.h"

namespace nolv::xm::detail {

namespace {

// Frames until the voice reaches its next loop boundary (0 when it is on or
// past it), or -1 when the boundary is out of reach.
//
// The count is the exact ceiling of distance / step in 64 bits. A division
// with both values cut to 24 fractional bits can stop a segment up to 2^-24
// frames short of the boundary when the step is a multiple of 2^-24; the
// voice would then never cross it and the segment loop would not end.
int64_t frames_to_boundary(const MixVoice& voice, int64_t position, int64_t step) {
    const XmSample& sample = *voice.sample;
    const int64_t distance = voice.direction == direction_backward
                                 ? position - (static_cast<int64_t>(sample.loop_start) << 32)
                                 : (static_cast<int64_t>(sample.loop_end()) << 32) - position;
    if (distance <= 0) return 0;
    if ((distance >> 32) >= (int64_t{1} << 24)) return -1;
    const int64_t magnitude = step < 0 ? -step : step;
    if (magnitude == 0) return -1;  // a voice that never got a frequency stands still
    return (distance + magnitude - 1) / magnitude;
}

// Ping-pong reflection at the end just crossed, repeated at alternate ends
// until the position lies inside the loop.
int64_t reflect_pingpong(MixVoice& voice, int64_t position) {
    const XmSample& sample = *voice.sample;
    const int64_t start = static_cast<int64_t>(sample.loop_start) << 32;
    const int64_t end = static_cast<int64_t>(sample.loop_end()) << 32;
    const int64_t length = end - start;
    // Two reflections in a row, one at each end, move the position by twice
    // the loop length; far overshoots (very high pitches on short loops) drop
    // whole pairs at once instead of bouncing frame by frame.
    if (voice.direction == direction_forward) {
        const int64_t beyond = position - end;
        if (beyond >= length) position -= 2 * length * ((beyond - length) / (2 * length));
        position = 2 * end - position - 1;
        voice.direction = direction_backward;
    } else {
        const int64_t below = start - position;
        if (below > length) position += 2 * length * ((below - length - 1) / (2 * length));
        position = 2 * start - position - 1;
        voice.direction = direction_forward;
    }
    // Landing exactly on the loop start reflects to just below it; reflecting
    // once more keeps a loop that starts at frame 0 from reading before the data.
    while (position < start || position >= end) {
        if (position >= end) {
            position = 2 * end - position - 1;
            voice.direction = direction_backward;
        } else {
            position = 2 * start - position - 1;
            voice.direction = direction_forward;
        }
    }
    return position;
}

// Loop handling at a boundary; false when the voice went idle.
bool cross_boundary(MixVoice& voice, int64_t& position) {
    const XmSample& sample = *voice.sample;
    if (sample.loop_type == loop_forward && sample.loop_length != 0) {
        const int64_t end = static_cast<int64_t>(sample.loop_end()) << 32;
        const int64_t length = static_cast<int64_t>(sample.loop_length) << 32;
        // As many loop lengths back as bring the position below the end.
        if (position >= end) position -= length * ((position - end) / length + 1);
        return true;
    }
    if (sample.loop_type == loop_pingpong && sample.loop_length != 0) {
        position = reflect_pingpong(voice, position);
        return true;
    }
    voice.sample = nullptr;
    position = 0;
    return false;
}

// Starts a new ramp when the targets changed; true while a ramp runs.
bool prepare_ramp(MixVoice& voice, const Mixer& mixer) {
    if (voice.ramp_frames_left != 0 && voice.left_target == voice.last_left_target &&
        voice.right_target == voice.last_right_target)
        return true;
    voice.last_left_target = voice.left_target;
    voice.last_right_target = voice.right_target;
    const int32_t left_difference = voice.left_target - (voice.left_level >> 8);
    const int32_t right_difference = voice.right_target - (voice.right_level >> 8);
    if (left_difference == 0 && right_difference == 0) {
        voice.ramp_frames_left = 0;
        return false;
    }
    const float inverse_scale = mixer.inverse_target_scale;
    const float reciprocal = voice.envelope_ramp ? mixer.envelope_ramp_length_reciprocal : mixer.ramp_length_reciprocal;
    voice.left_increment =
        left_difference != 0 ? static_cast<float>(left_difference) * inverse_scale * reciprocal : 0.0f;
    voice.right_increment =
        right_difference != 0 ? static_cast<float>(right_difference) * inverse_scale * reciprocal : 0.0f;
    voice.ramp_frames_left = voice.envelope_ramp ? mixer.envelope_ramp_length : mixer.ramp_length;
    return true;
}

// Frames of a segment through the interpolation that is not linear.
uint64_t mix_other(Interpolation mode, const MixVoice& voice, float* out, int64_t position, int64_t step, int32_t count,
                   double& left_gain, double& right_gain, float left_increment, float right_increment) {
    const bool inside_pingpong =
        voice.direction == direction_backward || (static_cast<uint64_t>(position) >> 32) >= voice.sample->loop_start;
    const FilterSource source{voice.sample, inside_pingpong};
    return mix_filtered(mode, out, source, static_cast<uint64_t>(position), step, count, left_gain, right_gain,
                        left_increment, right_increment);
}

// Linear frames of a segment from the sample's frames, in their width.
uint64_t linear_ramped(const XmSample& sample, float* out, uint64_t position, int64_t step, int32_t count,
                       double& left_gain, double& right_gain, float left_increment, float right_increment) {
    return sample.data8 ? mix_ramped_gains(out, sample.data8, position, step, count, left_gain, right_gain,
                                           left_increment, right_increment)
                        : mix_ramped_gains(out, sample.data, position, step, count, left_gain, right_gain,
                                           left_increment, right_increment);
}

uint64_t linear_constant(const XmSample& sample, float* out, uint64_t position, int64_t step, int32_t count,
                         float left_gain, float right_gain) {
    return sample.data8 ? mix_constant_gains(out, sample.data8, position, step, count, left_gain, right_gain)
                        : mix_constant_gains(out, sample.data, position, step, count, left_gain, right_gain);
}

// Mixes one segment of count frames and returns the new position.
int64_t mix_segment(Interpolation mode, double target_scale, MixVoice& voice, float* out, int64_t position,
                    int64_t step, int32_t count, bool ramping) {
    const XmSample& sample = *voice.sample;
    if (ramping) {
        double left_gain = voice.left_level / 256.0 / target_scale;
        double right_gain = voice.right_level / 256.0 / target_scale;
        position =
            static_cast<int64_t>(mode == Interpolation::linear
                                     ? linear_ramped(sample, out, static_cast<uint64_t>(position), step, count,
                                                     left_gain, right_gain, voice.left_increment, voice.right_increment)
                                     : mix_other(mode, voice, out, position, step, count, left_gain, right_gain,
                                                 voice.left_increment, voice.right_increment));
        voice.left_level = static_cast<int32_t>(std::lround(left_gain * target_scale * 256.0));
        voice.right_level = static_cast<int32_t>(std::lround(right_gain * target_scale * 256.0));
        voice.ramp_frames_left -= count;
        if (voice.ramp_frames_left == 0) {
            voice.left_increment = voice.right_increment = 0.0f;
            voice.left_level = voice.last_left_target * 256;
            voice.right_level = voice.last_right_target * 256;
        }
        return position;
    }
    if (voice.left_target == 0 && voice.right_target == 0)
        return position + step * count;  // silent: only the position moves
    const float left_gain = static_cast<float>(voice.left_target / target_scale);
    const float right_gain = static_cast<float>(voice.right_target / target_scale);
    if (mode != Interpolation::linear) {
        double gl = left_gain, gr = right_gain;
        return static_cast<int64_t>(mix_other(mode, voice, out, position, step, count, gl, gr, 0.0f, 0.0f));
    }
    return static_cast<int64_t>(
        linear_constant(sample, out, static_cast<uint64_t>(position), step, count, left_gain, right_gain));
}

void mix_voice(const Mixer& mixer, MixVoice& voice, float* out, int32_t frames) {
    int64_t position = (static_cast<int64_t>(voice.position) << 32) | voice.position_fraction;
    while (frames > 0 && voice.sample != nullptr) {
        const int64_t forward_step = (static_cast<int64_t>(voice.step_integer) << 32) | voice.step_fraction;
        const int64_t step = voice.direction == direction_backward ? -forward_step : forward_step;
        int32_t count = frames;
        bool at_boundary = false;
        const int64_t boundary = frames_to_boundary(voice, position, step);
        if (boundary >= 0 && boundary <= count) {
            count = static_cast<int32_t>(boundary);
            at_boundary = true;
        }
        const bool ramping = prepare_ramp(voice, mixer);
        if (ramping && voice.ramp_frames_left < count) {
            count = voice.ramp_frames_left;
            at_boundary = false;
        }
        position = mix_segment(mixer.interpolation, mixer.target_scale, voice, out, position, step, count, ramping);
        out += 2 * count;
        frames -= count;
        if (at_boundary && !cross_boundary(voice, position)) break;
    }
    voice.position = static_cast<uint32_t>(static_cast<uint64_t>(position) >> 32);
    voice.position_fraction = static_cast<uint32_t>(position);
}

}  // namespace

void mix_voices(Mixer& mixer, float* destination, int32_t frames) {
    for (MixVoice& voice : mixer.voices)
        if (voice.sample != nullptr) mix_voice(mixer, voice, destination, frames);
}

// Limiting before rounding gives what rounding first would: no value that
// rounds into -32768..32767 lies outside it by half a step or more.
void convert_block(int16_t* destination, const float* source, int32_t frames) {
    // Added to a value of at most 2^22, 1.5 * 2^23 leaves no bits for a
    // fraction, so the sum is rounded to the nearest integer, ties to even
    // (the default rounding mode), and the subtraction is exact. This is
    // std::nearbyint without a library call per sample.
    constexpr float round_shift = 12582912.0f;
    int32_t i = 0;
#if defined(__SSE2__)
    // Eight values at a time, the same operations; the integers convert
    // exactly and are in range before they are packed.
    const __m128 low = _mm_set1_ps(-32768.0f), high = _mm_set1_ps(32767.0f), shift = _mm_set1_ps(round_shift);
    auto rounded = [&](const float* v) {
        const __m128 limited = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(v), low), high);
        return _mm_cvttps_epi32(_mm_sub_ps(_mm_add_ps(limited, shift), shift));
    };
    for (; i + 8 <= 2 * frames; i += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i),
                         _mm_packs_epi32(rounded(source + i), rounded(source + i + 4)));
#endif
    for (; i < 2 * frames; ++i) {
        const float v = source[i];
        const float limited = v < -32768.0f ? -32768.0f : (v > 32767.0f ? 32767.0f : v);
        destination[i] = static_cast<int16_t>((limited + round_shift) - round_shift);
    }
}

}  // namespace nolv::xm::detail
