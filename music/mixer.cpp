// mix_voices and convert_block: the hot loop of the player.
//
// A voice is rendered in segments. Each segment ends at the next loop
// boundary, at the end of a volume ramp or at the end of the request, all
// worked out before the segment starts, so the per-frame loops below carry no
// boundary, ramp, loop-type or bit-depth tests.
#include "music/mixer.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "music/xm_song.h"

namespace {

constexpr double fraction_scale = 1.0 / 2147483648.0;  // 2^-31
constexpr int64_t one_frame = int64_t{1} << 32;

// One interpolated sample value at a 32.32 position. The fraction drops its
// lowest bit so that it converts as a signed 32-bit value.
inline double sample_at(const int16_t* data, uint64_t position)
{
    const uint32_t i = static_cast<uint32_t>(position >> 32);
    const double t = static_cast<double>(static_cast<uint32_t>(position) >> 1) * fraction_scale;
    const double a = data[i];
    return a + t * (static_cast<double>(data[i + 1]) - a);
}

inline void add_frame(float* out, double s, double left_gain, double right_gain)
{
    out[0] = static_cast<float>(out[0] + s * left_gain);
    out[1] = static_cast<float>(out[1] + s * right_gain);
}

#if defined(__SSE2__)
// The two frames d[i], d[i + 1] an interpolation reads, in the low 32 bits.
inline __m128i load_frame_pair(const int16_t* data, uint64_t position)
{
    int32_t both;
    std::memcpy(&both, data + static_cast<uint32_t>(position >> 32), sizeof both);
    return _mm_cvtsi32_si128(both);
}

inline __m128i fraction_bits(uint64_t position)
{
    return _mm_cvtsi32_si128(static_cast<int32_t>(static_cast<uint32_t>(position) >> 1));
}

// Two frames at once, packed; every operation is the same double-precision
// one as in sample_at and add_frame, so the result does not depend on the
// pairing.
inline void mix_two_frames(float* out, const int16_t* data, uint64_t p0, uint64_t p1, __m128d gains)
{
    __m128i words = _mm_unpacklo_epi32(load_frame_pair(data, p0), load_frame_pair(data, p1));  // a0 b0 a1 b1
    words = _mm_srai_epi32(_mm_unpacklo_epi16(words, words), 16);
    words = _mm_shuffle_epi32(words, _MM_SHUFFLE(3, 1, 2, 0));  // a0 a1 b0 b1
    const __m128d a = _mm_cvtepi32_pd(words);
    const __m128d b = _mm_cvtepi32_pd(_mm_unpackhi_epi64(words, words));
    const __m128d t =
        _mm_mul_pd(_mm_cvtepi32_pd(_mm_unpacklo_epi32(fraction_bits(p0), fraction_bits(p1))), _mm_set1_pd(fraction_scale));
    const __m128d s = _mm_add_pd(a, _mm_mul_pd(t, _mm_sub_pd(b, a)));
    const __m128 o = _mm_loadu_ps(out);
    const __m128d first = _mm_add_pd(_mm_cvtps_pd(o), _mm_mul_pd(_mm_unpacklo_pd(s, s), gains));
    const __m128d second = _mm_add_pd(_mm_cvtps_pd(_mm_movehl_ps(o, o)), _mm_mul_pd(_mm_unpackhi_pd(s, s), gains));
    _mm_storeu_ps(out, _mm_movelh_ps(_mm_cvtpd_ps(first), _mm_cvtpd_ps(second)));
}
#else
inline void mix_two_frames(float* out, const int16_t* data, uint64_t p0, uint64_t p1, double left_gain,
                           double right_gain)
{
    add_frame(out, sample_at(data, p0), left_gain, right_gain);
    add_frame(out + 2, sample_at(data, p1), left_gain, right_gain);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define NOLV_MIXER_AVX2 1
// Four frames per pass with 256-bit doubles, on processors that have them
// (checked once at run time). Same operations, same order, same rounding as
// the two-frame path: no fused multiply-add is enabled here.
__attribute__((target("avx2"))) uint64_t mix_four_frames_avx2(float* out, const int16_t* data,
                                                              uint64_t position, uint64_t delta, int32_t quads,
                                                              double left_gain, double right_gain)
{
    const __m256d gains = _mm256_set_pd(right_gain, left_gain, right_gain, left_gain);
    const __m256d scale = _mm256_set1_pd(fraction_scale);
    auto pair = [data](uint64_t p) {
        int32_t both;
        std::memcpy(&both, data + static_cast<uint32_t>(p >> 32), sizeof both);
        return both;
    };
    // The fractions advance in 32-bit lanes: the low half of a 64-bit sum is
    // the 32-bit sum of the low halves.
    const auto low = [](uint64_t p) { return static_cast<int32_t>(static_cast<uint32_t>(p)); };
    __m128i fractions = _mm_set_epi32(low(position + 3 * delta), low(position + delta), low(position + 2 * delta),
                                      low(position));
    const __m128i fraction_advance = _mm_set1_epi32(low(4 * delta));
    for (int32_t q = 0; q < quads; ++q, out += 8) {
        const uint64_t p0 = position;
        const uint64_t p1 = p0 + delta;
        const uint64_t p2 = p1 + delta;
        const uint64_t p3 = p2 + delta;
        position = p3 + delta;
        // Lanes in the order 0, 2, 1, 3, so that unpacking the four values
        // below gives the frames in output order.
        const __m128i words = _mm_set_epi32(pair(p3), pair(p1), pair(p2), pair(p0));
        const __m128i halves = _mm_srli_epi32(fractions, 1);
        fractions = _mm_add_epi32(fractions, fraction_advance);
        const __m256d a = _mm256_cvtepi32_pd(_mm_srai_epi32(_mm_slli_epi32(words, 16), 16));
        const __m256d b = _mm256_cvtepi32_pd(_mm_srai_epi32(words, 16));
        const __m256d t = _mm256_mul_pd(_mm256_cvtepi32_pd(halves), scale);
        const __m256d s = _mm256_add_pd(a, _mm256_mul_pd(t, _mm256_sub_pd(b, a)));
        const __m256 o = _mm256_loadu_ps(out);
        const __m256d first = _mm256_add_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(o)),
                                            _mm256_mul_pd(_mm256_unpacklo_pd(s, s), gains));
        const __m256d second = _mm256_add_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(o, 1)),
                                             _mm256_mul_pd(_mm256_unpackhi_pd(s, s), gains));
        _mm256_storeu_ps(out, _mm256_set_m128(_mm256_cvtpd_ps(second), _mm256_cvtpd_ps(first)));
    }
    return position;
}

bool processor_has_avx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Constant gains: frames in pairs. step is negative when moving backward.
uint64_t mix_constant(float* out, const int16_t* data, uint64_t position, int64_t step, int32_t count,
                      float left_gain, float right_gain)
{
    const double gl = left_gain;
    const double gr = right_gain;
#if defined(__SSE2__)
    const __m128d gains = _mm_set_pd(gr, gl);
#endif
    const uint64_t delta = static_cast<uint64_t>(step);
    int32_t n = count;
#if defined(NOLV_MIXER_AVX2)
    if (n >= 4 && processor_has_avx2()) {
        const int32_t quads = n / 4;
        position = mix_four_frames_avx2(out, data, position, delta, quads, gl, gr);
        out += 8 * quads;
        n -= 4 * quads;
    }
#endif
    for (; n >= 2; n -= 2, out += 4) {
#if defined(__SSE2__)
        mix_two_frames(out, data, position, position + delta, gains);
#else
        mix_two_frames(out, data, position, position + delta, gl, gr);
#endif
        position += 2 * delta;
    }
    if (n != 0) {
        add_frame(out, sample_at(data, position), gl, gr);
        position += delta;
    }
    return position;
}

// Ramped gains, growing by the increments after every frame.
uint64_t mix_ramp(float* out, const int16_t* data, uint64_t position, int64_t step, int32_t count,
                  double& left_gain, double& right_gain, float left_increment, float right_increment)
{
    const uint64_t delta = static_cast<uint64_t>(step);
#if defined(__SSE2__)
    // Both sides at once: the same double operations as the scalar form.
    __m128d gains = _mm_set_pd(right_gain, left_gain);
    const __m128d increments = _mm_set_pd(right_increment, left_increment);
    for (int32_t n = 0; n < count; ++n, out += 2) {
        const __m128d s = _mm_set1_pd(sample_at(data, position));
        const __m128 o = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out)));
        const __m128d sum = _mm_add_pd(_mm_cvtps_pd(o), _mm_mul_pd(s, gains));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_castps_si128(_mm_cvtpd_ps(sum)));
        position += delta;
        gains = _mm_add_pd(gains, increments);
    }
    left_gain = _mm_cvtsd_f64(gains);
    right_gain = _mm_cvtsd_f64(_mm_unpackhi_pd(gains, gains));
#else
    double gl = left_gain;
    double gr = right_gain;
    for (int32_t n = 0; n < count; ++n, out += 2) {
        add_frame(out, sample_at(data, position), gl, gr);
        position += delta;
        gl += left_increment;
        gr += right_increment;
    }
    left_gain = gl;
    right_gain = gr;
#endif
    return position;
}

// Frames until the voice reaches its next loop boundary (0 when it is on or
// past it), or -1 when the boundary is out of reach.
//
// The count is the exact ceiling of distance / step in 64 bits. A division
// with both values cut to 24 fractional bits can stop a segment up to 2^-24
// frames short of the boundary when the step is a multiple of 2^-24; the
// voice would then never cross it and the segment loop would not end.
int64_t frames_to_boundary(const MixVoice& voice, int64_t position, int64_t step)
{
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
int64_t reflect_pingpong(MixVoice& voice, int64_t position)
{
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
bool cross_boundary(MixVoice& voice, int64_t& position)
{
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
bool prepare_ramp(MixVoice& voice)
{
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
    constexpr float inverse_255 = 1.0f / 255.0f;
    voice.left_increment =
        left_difference != 0 ? static_cast<float>(left_difference) * inverse_255 * ramp_length_reciprocal : 0.0f;
    voice.right_increment =
        right_difference != 0 ? static_cast<float>(right_difference) * inverse_255 * ramp_length_reciprocal : 0.0f;
    voice.ramp_frames_left = ramp_length;
    return true;
}

// Mixes one segment of count frames and returns the new position.
int64_t mix_segment(MixVoice& voice, float* out, int64_t position, int64_t step, int32_t count, bool ramping)
{
    const int16_t* data = voice.sample->data;
    if (ramping) {
        double left_gain = voice.left_level / 256.0 / 255.0;
        double right_gain = voice.right_level / 256.0 / 255.0;
        position = static_cast<int64_t>(mix_ramp(out, data, static_cast<uint64_t>(position), step, count,
                                                 left_gain, right_gain, voice.left_increment,
                                                 voice.right_increment));
        voice.left_level = static_cast<int32_t>(std::lround(left_gain * 255.0 * 256.0));
        voice.right_level = static_cast<int32_t>(std::lround(right_gain * 255.0 * 256.0));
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
    const float left_gain = static_cast<float>(voice.left_target / 255.0);
    const float right_gain = static_cast<float>(voice.right_target / 255.0);
    return static_cast<int64_t>(
        mix_constant(out, data, static_cast<uint64_t>(position), step, count, left_gain, right_gain));
}

void mix_voice(MixVoice& voice, float* out, int32_t frames)
{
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
        const bool ramping = prepare_ramp(voice);
        if (ramping && voice.ramp_frames_left < count) {
            count = voice.ramp_frames_left;
            at_boundary = false;
        }
        position = mix_segment(voice, out, position, step, count, ramping);
        out += 2 * count;
        frames -= count;
        if (at_boundary && !cross_boundary(voice, position)) break;
    }
    voice.position = static_cast<uint32_t>(static_cast<uint64_t>(position) >> 32);
    voice.position_fraction = static_cast<uint32_t>(position);
}

}  // namespace

void mix_voices(float* destination, int32_t frames)
{
    for (MixVoice& voice : voice_table)
        if (voice.sample != nullptr) mix_voice(voice, destination, frames);
}

void convert_block(int16_t* destination, const float* source, int32_t frames)
{
    for (int32_t i = 0; i < 2 * frames; ++i) {
        const float rounded = std::nearbyint(source[i]);  // ties to even in the default mode
        const float limited = rounded < -32768.0f ? -32768.0f : (rounded > 32767.0f ? 32767.0f : rounded);
        destination[i] = static_cast<int16_t>(limited);
    }
}
