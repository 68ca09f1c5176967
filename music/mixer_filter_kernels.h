// The dot products of the mixer's filters (mixer_filters.cpp): the frames
// around a position with integer taps, for one position (`at`) and for four
// at once (`four`, SSE2). Both give the same exact 32-bit sum; a frame's
// value is the sum times scale. 8-bit frames enter as they are stored, their
// scale 256 times that of 16-bit ones.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "music/mixer_filter_tables.h"

namespace nolv::xm::detail {

constexpr float tap_scale = 1.0f / (1 << filter_tap_bits);
template <typename Frame>
constexpr float frame_scale = sizeof(Frame) == 1 ? 256.0f : 1.0f;

#if defined(__SSE2__)
// Four or eight frames from p as 16-bit lanes (8-bit frames keep their
// values), in the low half for four.
inline __m128i load4(const int16_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline __m128i load8(const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline __m128i widen(__m128i bytes) { return _mm_srai_epi16(_mm_unpacklo_epi8(bytes, bytes), 8); }
inline __m128i load4(const int8_t* p) {
    int32_t four;
    std::memcpy(&four, p, sizeof four);
    return widen(_mm_cvtsi32_si128(four));
}
inline __m128i load8(const int8_t* p) { return widen(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))); }
#endif

template <typename Frame>
struct Nearest {
    static constexpr int before = 0, taps = 1;
    static constexpr float scale = frame_scale<Frame>;
    int32_t at(const Frame* d, uint32_t) const { return d[0]; }
#if defined(__SSE2__)
    __m128i four(const Frame* d0, const Frame* d1, const Frame* d2, const Frame* d3, uint32_t, uint32_t, uint32_t,
                 uint32_t) const {
        return _mm_set_epi32(d3[0], d2[0], d1[0], d0[0]);
    }
#endif
};

template <typename Frame, int Taps, int Before>
struct Fir {
    static constexpr int before = Before, taps = Taps;
    static constexpr float scale = tap_scale * frame_scale<Frame>;
    const FilterTable<Taps>* table;

    int32_t at(const Frame* d, uint32_t fraction) const {
        const int16_t* w = table->taps[filter_phase(fraction)];
        int32_t sum = 0;
        for (int k = 0; k < Taps; ++k) sum += int32_t{d[k]} * w[k];
        return sum;
    }
#if defined(__SSE2__)
    __m128i four(const Frame* d0, const Frame* d1, const Frame* d2, const Frame* d3, uint32_t f0, uint32_t f1,
                 uint32_t f2, uint32_t f3) const {
        if constexpr (Taps == 4) {
            // Two positions per register: (a0 a1, a2 a3) of each after the multiply-add.
            const __m128i m01 = _mm_madd_epi16(_mm_unpacklo_epi64(load4(d0), load4(d1)),
                                               _mm_unpacklo_epi64(load4(row(f0)), load4(row(f1))));
            const __m128i m23 = _mm_madd_epi16(_mm_unpacklo_epi64(load4(d2), load4(d3)),
                                               _mm_unpacklo_epi64(load4(row(f2)), load4(row(f3))));
            const __m128 a = _mm_castsi128_ps(m01), b = _mm_castsi128_ps(m23);
            return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                                 _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))));
        } else {
            const __m128i m0 = _mm_madd_epi16(load8(d0), aligned8(row(f0)));
            const __m128i m1 = _mm_madd_epi16(load8(d1), aligned8(row(f1)));
            const __m128i m2 = _mm_madd_epi16(load8(d2), aligned8(row(f2)));
            const __m128i m3 = _mm_madd_epi16(load8(d3), aligned8(row(f3)));
            // Four partial sums each, added across: (m0 m1 m2 m3) in the end.
            const __m128i t01 = _mm_add_epi32(_mm_unpacklo_epi32(m0, m1), _mm_unpackhi_epi32(m0, m1));
            const __m128i t23 = _mm_add_epi32(_mm_unpacklo_epi32(m2, m3), _mm_unpackhi_epi32(m2, m3));
            return _mm_add_epi32(_mm_unpacklo_epi64(t01, t23), _mm_unpackhi_epi64(t01, t23));
        }
    }

private:
    const int16_t* row(uint32_t fraction) const { return table->taps[filter_phase(fraction)]; }
    static __m128i aligned8(const int16_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); }
#endif
};

}  // namespace nolv::xm::detail
