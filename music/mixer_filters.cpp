// No interpolation, a 4-point cubic (Catmull-Rom) and an 8-tap windowed
// sinc, as integer dot products of the frames around a position with the
// taps of mixer_filter_tables.h (exact in 32 bits, so the result does not
// depend on how the frames are grouped). Frames are read straight from the
// sample wherever all of a position's taps lie in it; near a loop's ends and
// the data's start the frames the filter reads there are gathered once into
// a small window, loop followed, and read straight from it. So the per-frame
// loops test nothing per tap; with constant gains they filter four frames
// at once. 8-bit frames are read as they are stored and their results scaled
// by 256, which gives exactly what their 16-bit values would.
#include "music/mixer_filters.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "music/mixer.h"
#include "music/mixer_filter_kernels.h"
#include "music/mixer_filter_tables.h"
#include "music/xm_song.h"

namespace nolv::xm::detail {

namespace {

// A window holds the frames on both sides of an edge that any filter's taps
// reach.
constexpr int window_half = 8;
constexpr int window_frames = 2 * window_half;
static_assert(window_half >= sinc_filter_taps && window_half >= cubic_taps);

// A sample's frames in their stored width.
template <typename Frame>
const Frame* frames_of(const XmSample& x);
template <>
const int16_t* frames_of<int16_t>(const XmSample& x) {
    return x.data;
}
template <>
const int8_t* frames_of<int8_t>(const XmSample& x) {
    return x.data8;
}

// A frame index the filter reads, brought into the sample: past a loop's
// end it continues from the loop start (forward) or turns back (ping-pong);
// before a ping-pong loop the voice plays inside, it turns back at the start;
// before the data and past a sample without a loop it is silence. Indices
// near the loop need no division.
template <typename Frame>
Frame read_frame(const FilterSource& s, int64_t k) {
    const XmSample& x = *s.sample;
    const int64_t start = x.loop_start, end = x.loop_end(), length = x.loop_length;
    if (x.loop_type == loop_forward && length > 0 && k >= end) {
        int64_t past = k - end;
        if (past >= length) past %= length;
        k = start + past;
    }
    if (x.loop_type == loop_pingpong && length > 0 && (k >= end || (s.inside_pingpong && k < start))) {
        const int64_t cycle = 2 * length;
        int64_t offset = k - start;
        if (offset < 0 || offset >= cycle) {
            offset %= cycle;
            if (offset < 0) offset += cycle;
        }
        k = offset < length ? start + offset : start + cycle - 1 - offset;
    }
    if (k < 0 || k >= int64_t(x.length) + 8) return 0;
    return frames_of<Frame>(x)[k];
}

// Frames a filter may read directly: frame k is frames[k - origin] for k
// in [low, high).
template <typename Frame>
struct FrameSpan {
    const Frame* frames;
    int64_t origin, low, high;
};

// The sample's own frames, up to where a loop must be followed.
template <typename Frame>
FrameSpan<Frame> sample_span(const FilterSource& s) {
    const XmSample& x = *s.sample;
    const bool loops = (x.loop_type == loop_forward || x.loop_type == loop_pingpong) && x.loop_length > 0;
    const int64_t low = (x.loop_type == loop_pingpong && s.inside_pingpong) ? x.loop_start : 0;
    const int64_t high = loops ? int64_t(x.loop_end()) : int64_t(x.length) + 8;
    return {frames_of<Frame>(x), 0, low, high};
}

// How many frames from position on read only inside the span, for a filter
// that reads `before` frames before the frame at the position and `after`
// past it (at most count; 0 when this frame already reads outside).
template <typename Frame>
int32_t frames_in(const FrameSpan<Frame>& r, uint64_t position, int64_t step, int32_t count, int before, int after) {
    const int64_t i = int64_t(position >> 32);
    if (i - before < r.low || i + after >= r.high) return 0;
    if (step == 0) return count;
    const int64_t p = int64_t(position);
    // Forward: frames while i + after < high; backward: while i - before >= low.
    const int64_t n = step > 0 ? ((r.high - after) * (int64_t{1} << 32) - p + step - 1) / step
                               : (p - (r.low + before) * (int64_t{1} << 32)) / -step + 1;
    return n < count ? int32_t(n) : count;
}

// The frames around the edge of the sample's span that the frame at
// position reads past, gathered into window; a frame near neither edge
// (none with these filters) gets a window of its own.
template <typename Frame>
FrameSpan<Frame> gather_window(const FilterSource& s, const FrameSpan<Frame>& whole, uint64_t position, int before,
                               int after, Frame* window) {
    const int64_t i = int64_t(position >> 32);
    int64_t base = i + after >= whole.high ? whole.high - window_half : whole.low - window_half;
    if (i - before < base || i + after >= base + window_frames) base = i - before;
    for (int k = 0; k < window_frames; ++k) window[k] = read_frame<Frame>(s, base + k);
    return {window, base, base, base + window_frames};
}

// The frames a position's taps start at.
template <typename Kernel, typename Frame>
const Frame* taps_at(const FrameSpan<Frame>& span, uint64_t position) {
    return span.frames + (int64_t(position >> 32) - span.origin - Kernel::before);
}

// The values (dot product times scale) at four positions from position on.
#if defined(__SSE2__)
template <typename Kernel, typename Frame>
[[gnu::always_inline]] inline __m128 four_values(const Kernel& kernel, const FrameSpan<Frame>& span, uint64_t position,
                                                 uint64_t delta) {
    const uint64_t p1 = position + delta, p2 = p1 + delta, p3 = p2 + delta;
    const __m128i sums =
        kernel.four(taps_at<Kernel>(span, position), taps_at<Kernel>(span, p1), taps_at<Kernel>(span, p2),
                    taps_at<Kernel>(span, p3), uint32_t(position), uint32_t(p1), uint32_t(p2), uint32_t(p3));
    return _mm_mul_ps(_mm_cvtepi32_ps(sums), _mm_set1_ps(Kernel::scale));
}
#endif

template <typename Kernel, typename Frame>
float value_at(const Kernel& kernel, const FrameSpan<Frame>& span, uint64_t position) {
    return static_cast<float>(kernel.at(taps_at<Kernel>(span, position), uint32_t(position))) * Kernel::scale;
}

// run frames inside the span at constant gains: fours, then one at a time.
template <typename Kernel, typename Frame>
uint64_t constant_run(const Kernel& kernel, const FrameSpan<Frame>& span, float* out, uint64_t position, uint64_t delta,
                      int32_t run, float left_gain, float right_gain) {
    int32_t n = 0;
#if defined(__SSE2__)
    const __m128 gains = _mm_set_ps(right_gain, left_gain, right_gain, left_gain);
    for (; n + 4 <= run; n += 4, out += 8, position += 4 * delta) {
        const __m128 v = four_values(kernel, span, position, delta);
        _mm_storeu_ps(out, _mm_add_ps(_mm_loadu_ps(out), _mm_mul_ps(_mm_unpacklo_ps(v, v), gains)));
        _mm_storeu_ps(out + 4, _mm_add_ps(_mm_loadu_ps(out + 4), _mm_mul_ps(_mm_unpackhi_ps(v, v), gains)));
    }
#endif
    for (; n < run; ++n, out += 2, position += delta) {
        const float v = value_at(kernel, span, position);
        out[0] += v * left_gain;
        out[1] += v * right_gain;
    }
    return position;
}

// run frames inside the span with gains growing after every frame, in
// double precision as in the linear loops: the values four at a time, the
// gains frame by frame.
template <typename Kernel, typename Frame>
uint64_t ramped_run(const Kernel& kernel, const FrameSpan<Frame>& span, float* out, uint64_t position, uint64_t delta,
                    int32_t run, double& left_gain, double& right_gain, float left_increment, float right_increment) {
    int32_t n = 0;
#if defined(__SSE2__)
    __m128d gains = _mm_set_pd(right_gain, left_gain);
    const __m128d increments = _mm_set_pd(right_increment, left_increment);
    for (; n + 4 <= run; n += 4, position += 4 * delta) {
        alignas(16) float values[4];
        _mm_store_ps(values, four_values(kernel, span, position, delta));
        for (const float v : values) {
            const __m128 o = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out)));
            const __m128d sum = _mm_add_pd(_mm_cvtps_pd(o), _mm_mul_pd(_mm_set1_pd(v), gains));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_castps_si128(_mm_cvtpd_ps(sum)));
            gains = _mm_add_pd(gains, increments);
            out += 2;
        }
    }
    left_gain = _mm_cvtsd_f64(gains);
    right_gain = _mm_cvtsd_f64(_mm_unpackhi_pd(gains, gains));
#endif
    for (; n < run; ++n, out += 2, position += delta) {
        const float v = value_at(kernel, span, position);
        out[0] = static_cast<float>(out[0] + v * left_gain);
        out[1] = static_cast<float>(out[1] + v * right_gain);
        left_gain += left_increment;
        right_gain += right_increment;
    }
    return position;
}

template <typename Frame, typename Kernel>
uint64_t mix_with(const Kernel& kernel, const FilterSource& source, float* out, uint64_t position, int64_t step,
                  int32_t count, double& left_gain, double& right_gain, float left_increment, float right_increment) {
    constexpr int after = Kernel::taps - Kernel::before - 1;
    const FrameSpan<Frame> whole = sample_span<Frame>(source);
    const uint64_t delta = static_cast<uint64_t>(step);
    const bool constant = left_increment == 0.0f && right_increment == 0.0f;
    alignas(16) Frame window[window_frames];
    while (count > 0) {
        FrameSpan<Frame> span = whole;
        int32_t run = frames_in(span, position, step, count, Kernel::before, after);
        if (run == 0) {
            span = gather_window(source, whole, position, Kernel::before, after, window);
            run = frames_in(span, position, step, count, Kernel::before, after);
        }
        if (constant)
            position = constant_run(kernel, span, out, position, delta, run, float(left_gain), float(right_gain));
        else
            position = ramped_run(kernel, span, out, position, delta, run, left_gain, right_gain, left_increment,
                                  right_increment);
        out += 2 * run;
        count -= run;
    }
    return position;
}

template <typename Frame>
uint64_t mix_mode(Interpolation mode, float* out, const FilterSource& source, uint64_t position, int64_t step,
                  int32_t count, double& left_gain, double& right_gain, float left_increment, float right_increment) {
    switch (mode) {
    case Interpolation::none:
        return mix_with<Frame>(Nearest<Frame>{}, source, out, position, step, count, left_gain, right_gain,
                               left_increment, right_increment);
    case Interpolation::cubic:
        return mix_with<Frame>(Fir<Frame, cubic_taps, cubic_before>{&cubic_table()}, source, out, position, step, count,
                               left_gain, right_gain, left_increment, right_increment);
    default:
        return mix_with<Frame>(Fir<Frame, sinc_filter_taps, sinc_before>{&sinc_table(step)}, source, out, position,
                               step, count, left_gain, right_gain, left_increment, right_increment);
    }
}

}  // namespace

void prepare_filter_table(Interpolation mode) {
    if (mode == Interpolation::cubic) cubic_table();
    if (mode == Interpolation::sinc) sinc_table(0);
}

uint64_t mix_filtered(Interpolation mode, float* out, const FilterSource& source, uint64_t position, int64_t step,
                      int32_t count, double& left_gain, double& right_gain, float left_increment,
                      float right_increment) {
    return source.sample->data8 ? mix_mode<int8_t>(mode, out, source, position, step, count, left_gain, right_gain,
                                                   left_increment, right_increment)
                                : mix_mode<int16_t>(mode, out, source, position, step, count, left_gain, right_gain,
                                                    left_increment, right_increment);
}

}  // namespace nolv::xm::detail
