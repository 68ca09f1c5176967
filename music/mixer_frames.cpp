// The per-frame loops of the mixer: linear interpolation of 16-bit or 8-bit
// data at 32.32 positions, added to float stereo frames. An 8-bit frame v is
// read as the 16-bit value v * 256 before any arithmetic, so a sample gives
// the same result in either width. Intermediate values are
// doubles; every stored value is a float. The packed paths (two frames with
// SSE2, four with AVX2 where the processor has it) perform the same
// operations in the same order as the scalar form, so the result does not
// depend on the path or on how the frames are split.
#include "music/mixer_frames.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace nolv::xm::detail {

namespace {

constexpr double fraction_scale = 1.0 / 2147483648.0;  // 2^-31

// A frame on the 16-bit scale.
inline int32_t frame_value(const int16_t* data, uint32_t i) { return data[i]; }
inline int32_t frame_value(const int8_t* data, uint32_t i) { return data[i] * 256; }

#if defined(__SSE2__)
// The frames d[i], d[i + 1] on the 16-bit scale, as the low and the high
// half of 32 bits (for the packed paths).
inline int32_t frame_pair(const int16_t* data, uint32_t i) {
    int32_t both;
    std::memcpy(&both, data + i, sizeof both);
    return both;
}
inline int32_t frame_pair(const int8_t* data, uint32_t i) {
    uint16_t both;
    std::memcpy(&both, data + i, sizeof both);
    const uint32_t bytes = both;
    return static_cast<int32_t>(((bytes & 0x00FFu) << 8) | ((bytes & 0xFF00u) << 16));
}
#endif

// One interpolated sample value at a 32.32 position. The fraction drops its
// lowest bit so that it converts as a signed 32-bit value.
template <typename Frame>
inline double sample_at(const Frame* data, uint64_t position) {
    const uint32_t i = static_cast<uint32_t>(position >> 32);
    const double t = static_cast<double>(static_cast<uint32_t>(position) >> 1) * fraction_scale;
    const double a = frame_value(data, i);
    return a + t * (static_cast<double>(frame_value(data, i + 1)) - a);
}

inline void add_frame(float* out, double s, double left_gain, double right_gain) {
    out[0] = static_cast<float>(out[0] + s * left_gain);
    out[1] = static_cast<float>(out[1] + s * right_gain);
}

#if defined(__SSE2__)
// The two frames d[i], d[i + 1] an interpolation reads, in the low 32 bits.
template <typename Frame>
inline __m128i load_frame_pair(const Frame* data, uint64_t position) {
    return _mm_cvtsi32_si128(frame_pair(data, static_cast<uint32_t>(position >> 32)));
}

inline __m128i fraction_bits(uint64_t position) {
    return _mm_cvtsi32_si128(static_cast<int32_t>(static_cast<uint32_t>(position) >> 1));
}

// Two frames at once, packed; every operation is the same double-precision
// one as in sample_at and add_frame, so the result does not depend on the
// pairing.
template <typename Frame>
inline void mix_two_frames(float* out, const Frame* data, uint64_t p0, uint64_t p1, __m128d gains) {
    __m128i words = _mm_unpacklo_epi32(load_frame_pair(data, p0), load_frame_pair(data, p1));  // a0 b0 a1 b1
    words = _mm_srai_epi32(_mm_unpacklo_epi16(words, words), 16);
    words = _mm_shuffle_epi32(words, _MM_SHUFFLE(3, 1, 2, 0));  // a0 a1 b0 b1
    const __m128d a = _mm_cvtepi32_pd(words);
    const __m128d b = _mm_cvtepi32_pd(_mm_unpackhi_epi64(words, words));
    const __m128d t = _mm_mul_pd(_mm_cvtepi32_pd(_mm_unpacklo_epi32(fraction_bits(p0), fraction_bits(p1))),
                                 _mm_set1_pd(fraction_scale));
    const __m128d s = _mm_add_pd(a, _mm_mul_pd(t, _mm_sub_pd(b, a)));
    const __m128 o = _mm_loadu_ps(out);
    const __m128d first = _mm_add_pd(_mm_cvtps_pd(o), _mm_mul_pd(_mm_unpacklo_pd(s, s), gains));
    const __m128d second = _mm_add_pd(_mm_cvtps_pd(_mm_movehl_ps(o, o)), _mm_mul_pd(_mm_unpackhi_pd(s, s), gains));
    _mm_storeu_ps(out, _mm_movelh_ps(_mm_cvtpd_ps(first), _mm_cvtpd_ps(second)));
}
#else
template <typename Frame>
inline void mix_two_frames(float* out, const Frame* data, uint64_t p0, uint64_t p1, double left_gain,
                           double right_gain) {
    add_frame(out, sample_at(data, p0), left_gain, right_gain);
    add_frame(out + 2, sample_at(data, p1), left_gain, right_gain);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define NOLV_MIXER_AVX2 1
// Four frames per pass with 256-bit doubles, on processors that have them
// (checked once at run time). Same operations, same order, same rounding as
// the two-frame path: no fused multiply-add is enabled here.
template <typename Frame>
__attribute__((target("avx2"))) uint64_t mix_four_frames_avx2(float* out, const Frame* data, uint64_t position,
                                                              uint64_t delta, int32_t quads, double left_gain,
                                                              double right_gain) {
    const __m256d gains = _mm256_set_pd(right_gain, left_gain, right_gain, left_gain);
    const __m256d scale = _mm256_set1_pd(fraction_scale);
    auto pair = [data](uint64_t p) { return frame_pair(data, static_cast<uint32_t>(p >> 32)); };
    // The fractions advance in 32-bit lanes: the low half of a 64-bit sum is
    // the 32-bit sum of the low halves.
    const auto low = [](uint64_t p) { return static_cast<int32_t>(static_cast<uint32_t>(p)); };
    __m128i fractions =
        _mm_set_epi32(low(position + 3 * delta), low(position + delta), low(position + 2 * delta), low(position));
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
        const __m256d first =
            _mm256_add_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(o)), _mm256_mul_pd(_mm256_unpacklo_pd(s, s), gains));
        const __m256d second =
            _mm256_add_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(o, 1)), _mm256_mul_pd(_mm256_unpackhi_pd(s, s), gains));
        _mm256_storeu_ps(out, _mm256_set_m128(_mm256_cvtpd_ps(second), _mm256_cvtpd_ps(first)));
    }
    return position;
}

bool processor_has_avx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Frames in fours or pairs, then one left over.
template <typename Frame>
uint64_t constant_gains(float* out, const Frame* data, uint64_t position, int64_t step, int32_t count, float left_gain,
                        float right_gain) {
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

template <typename Frame>
uint64_t ramped_gains(float* out, const Frame* data, uint64_t position, int64_t step, int32_t count, double& left_gain,
                      double& right_gain, float left_increment, float right_increment) {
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

}  // namespace

uint64_t mix_constant_gains(float* out, const int16_t* data, uint64_t position, int64_t step, int32_t count,
                            float left_gain, float right_gain) {
    return constant_gains(out, data, position, step, count, left_gain, right_gain);
}
uint64_t mix_constant_gains(float* out, const int8_t* data, uint64_t position, int64_t step, int32_t count,
                            float left_gain, float right_gain) {
    return constant_gains(out, data, position, step, count, left_gain, right_gain);
}

uint64_t mix_ramped_gains(float* out, const int16_t* data, uint64_t position, int64_t step, int32_t count,
                          double& left_gain, double& right_gain, float left_increment, float right_increment) {
    return ramped_gains(out, data, position, step, count, left_gain, right_gain, left_increment, right_increment);
}
uint64_t mix_ramped_gains(float* out, const int8_t* data, uint64_t position, int64_t step, int32_t count,
                          double& left_gain, double& right_gain, float left_increment, float right_increment) {
    return ramped_gains(out, data, position, step, count, left_gain, right_gain, left_increment, right_increment);
}

}  // namespace nolv::xm::detail
