// No interpolation, a 4-point cubic (Catmull-Rom) and an 8-tap Kaiser-windowed
// sinc. Both filters are tables of taps for 4096 positions between two
// frames, applied as one short dot product per output frame. The sinc filter
// has five bandwidths: a sample played faster than the output rate (a step
// above 1 frame) is filtered below the output's Nyquist frequency, so its
// highest partials fold back less.
#include "music/mixer_filters.h"

#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "music/mixer.h"
#include "music/xm_song.h"

namespace nolv::xm::detail {

namespace {

constexpr int phase_bits = 12;  // 4096 positions between two frames
constexpr int phases = 1 << phase_bits;
constexpr int cubic_taps = 4;
constexpr int sinc_before = 3;  // taps before the frame; sinc_taps - 4 after it
constexpr double kaiser_beta = 7.0;

// Cutoffs as a fraction of the sample's Nyquist frequency: slightly below
// the output's Nyquist frequency for the largest step of each band (up to 1,
// 1.25, 1.5, 2 and beyond), to keep ringing short. Eight taps leave a wide
// transition, so each band is as broad as its largest step allows.
constexpr int bandwidths = 5;
constexpr double band_steps[bandwidths] = {1.0, 1.25, 1.5, 2.0, 3.0};
constexpr double output_band = 0.97;

template <int Taps>
struct FirTable {
    alignas(16) float taps[phases][Taps];
};

double bessel_i0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// Sinc taps for a position t (0..1) past the frame, normalised to a sum of
// 1 so that a constant signal keeps its level.
void sinc_phase(double t, double cutoff, float* taps) {
    double weights[sinc_taps], sum = 0;
    for (int k = 0; k < sinc_taps; ++k) {
        const double x = (k - sinc_before) - t;  // distance from the position, in frames
        const double w = x / (sinc_taps / 2.0);
        const double window =
            std::fabs(w) >= 1 ? 0 : bessel_i0(kaiser_beta * std::sqrt(1 - w * w)) / bessel_i0(kaiser_beta);
        const double a = std::numbers::pi * cutoff * x;
        weights[k] = cutoff * (std::fabs(a) < 1e-12 ? 1 : std::sin(a) / a) * window;
        sum += weights[k];
    }
    for (int k = 0; k < sinc_taps; ++k) taps[k] = static_cast<float>(weights[k] / sum);
}

// Catmull-Rom weights of the frames before, at, after and two after the
// position, t (0..1) past the frame.
void cubic_phase(double t, float* taps) {
    const double t2 = t * t, t3 = t2 * t;
    taps[0] = static_cast<float>(0.5 * (-t3 + 2 * t2 - t));
    taps[1] = static_cast<float>(0.5 * (3 * t3 - 5 * t2 + 2));
    taps[2] = static_cast<float>(0.5 * (-3 * t3 + 4 * t2 + t));
    taps[3] = static_cast<float>(0.5 * (t3 - t2));
}

struct FilterTables {
    FirTable<cubic_taps> cubic;
    FirTable<sinc_taps> sinc[bandwidths];

    FilterTables() {
        for (int p = 0; p < phases; ++p) {
            cubic_phase(double(p) / phases, cubic.taps[p]);
            for (int b = 0; b < bandwidths; ++b)
                sinc_phase(double(p) / phases, output_band / band_steps[b], sinc[b].taps[p]);
        }
    }
};

// Built on first use, read-only after; every player shares them.
const FilterTables& filter_tables() {
    static const FilterTables tables;
    return tables;
}

const FirTable<sinc_taps>& sinc_table_for(int64_t step) {
    const FilterTables& tables = filter_tables();
    const double magnitude = std::fabs(static_cast<double>(step)) / 4294967296.0;
    int band = 0;
    while (band + 1 < bandwidths && magnitude > band_steps[band]) ++band;
    return tables.sinc[band];
}

// A frame index the filter reads, brought into the sample: past a loop's
// end it continues from the loop start (forward) or turns back (ping-pong);
// before a ping-pong loop the voice plays inside, it turns back at the start;
// before the data and past a sample without a loop it is silence.
int32_t read_frame(const FilterSource& s, int64_t k) {
    const XmSample& x = *s.sample;
    const int64_t start = x.loop_start, end = x.loop_end(), length = x.loop_length;
    if (x.loop_type == loop_forward && length > 0 && k >= end) k = start + (k - end) % length;
    if (x.loop_type == loop_pingpong && length > 0 && (k >= end || (s.inside_pingpong && k < start))) {
        const int64_t cycle = 2 * length;
        int64_t offset = (k - start) % cycle;
        if (offset < 0) offset += cycle;
        k = offset < length ? start + offset : start + cycle - 1 - offset;
    }
    if (k < 0 || k >= int64_t(x.length) + 8) return 0;
    return x.data[k];
}

// The frames a filter may read directly, without following a loop or
// leaving the data: [low, high).
struct DirectRange {
    int64_t low, high;
};

DirectRange direct_range(const FilterSource& s) {
    const XmSample& x = *s.sample;
    const bool loops = (x.loop_type == loop_forward || x.loop_type == loop_pingpong) && x.loop_length > 0;
    const int64_t low = (x.loop_type == loop_pingpong && s.inside_pingpong) ? x.loop_start : 0;
    const int64_t high = loops ? int64_t(x.loop_end()) : int64_t(x.length) + 8;
    return {low, high};
}

// How many frames from position on read only directly, for a filter that
// reads `before` frames before the frame at the position and `after` past
// it (at most count; 0 when this frame already needs a loop followed).
int32_t direct_frames(const DirectRange& r, uint64_t position, int64_t step, int32_t count, int before, int after) {
    const int64_t i = int64_t(position >> 32);
    if (i - before < r.low || i + after >= r.high) return 0;
    if (step == 0) return count;
    const int64_t p = int64_t(position);
    // Forward: frames while i + after < high; backward: while i - before >= low.
    const int64_t n = step > 0 ? ((r.high - after) * (int64_t{1} << 32) - p + step - 1) / step
                               : (p - (r.low + before) * (int64_t{1} << 32)) / -step + 1;
    return n < count ? int32_t(n) : count;
}

struct Nearest {
    static constexpr int before = 0, taps = 1;
    float operator()(const int16_t* d, uint32_t) const { return d[0]; }
};

#if defined(__SSE2__)
inline __m128 widen(__m128i words) { return _mm_cvtepi32_ps(_mm_srai_epi32(words, 16)); }

inline float horizontal_sum(__m128 v) {
    const __m128 pairs = _mm_add_ps(v, _mm_movehl_ps(v, v));
    return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_shuffle_ps(pairs, pairs, 1)));
}

// The dot product of Taps frames (4 or 8) with their weights.
template <int Taps>
float dot(const int16_t* d, const float* w) {
    if constexpr (Taps == 4) {
        const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d));
        return horizontal_sum(_mm_mul_ps(widen(_mm_unpacklo_epi16(x, x)), _mm_load_ps(w)));
    } else {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        const __m128 low = _mm_mul_ps(widen(_mm_unpacklo_epi16(x, x)), _mm_load_ps(w));
        const __m128 high = _mm_mul_ps(widen(_mm_unpackhi_epi16(x, x)), _mm_load_ps(w + 4));
        return horizontal_sum(_mm_add_ps(low, high));
    }
}
#else
template <int Taps>
float dot(const int16_t* d, const float* w) {
    float sum = 0;
    for (int k = 0; k < Taps; ++k) sum += w[k] * d[k];
    return sum;
}
#endif

// A filter from a table: Taps frames starting `Before` before the position.
template <int Taps, int Before>
struct Fir {
    static constexpr int before = Before, taps = Taps;
    const FirTable<Taps>* table;
    float operator()(const int16_t* d, uint32_t fraction) const {
        return dot<Taps>(d, table->taps[fraction >> (32 - phase_bits)]);
    }
};

// A run of frames that read directly, at constant gains.
template <typename Kernel>
uint64_t mix_direct_run(const Kernel& kernel, const int16_t* data, float* out, uint64_t position, uint64_t delta,
                        int32_t run, float left_gain, float right_gain) {
    for (int32_t n = 0; n < run; ++n, out += 2, position += delta) {
        const float value = kernel(data + (int64_t(position >> 32) - Kernel::before), static_cast<uint32_t>(position));
        out[0] += value * left_gain;
        out[1] += value * right_gain;
    }
    return position;
}

// Runs of frames that read directly go without any test per tap; the few
// near a loop's ends or the data's start read through read_frame. Ramped
// gains grow after every frame, in double precision as in the linear loops.
template <typename Kernel>
uint64_t mix_with(const Kernel& kernel, const FilterSource& source, float* out, uint64_t position, int64_t step,
                  int32_t count, double& left_gain, double& right_gain, float left_increment, float right_increment) {
    const DirectRange range = direct_range(source);
    const uint64_t delta = static_cast<uint64_t>(step);
    const bool constant = left_increment == 0.0f && right_increment == 0.0f;
    double gl = left_gain, gr = right_gain;
    auto add = [&](float value) {
        out[0] = static_cast<float>(out[0] + value * gl);
        out[1] = static_cast<float>(out[1] + value * gr);
        out += 2;
        position += delta;
        gl += left_increment;
        gr += right_increment;
    };
    alignas(16) int16_t gathered[16] = {};
    while (count > 0) {
        int32_t run = direct_frames(range, position, step, count, Kernel::before, Kernel::taps - Kernel::before - 1);
        count -= run;
        if (constant) {
            position = mix_direct_run(kernel, source.sample->data, out, position, delta, run, float(gl), float(gr));
            out += 2 * run;
            run = 0;
        }
        for (; run > 0; --run)
            add(kernel(source.sample->data + (int64_t(position >> 32) - Kernel::before),
                       static_cast<uint32_t>(position)));
        if (count > 0 &&
            direct_frames(range, position, step, 1, Kernel::before, Kernel::taps - Kernel::before - 1) == 0) {
            const int64_t first = int64_t(position >> 32) - Kernel::before;
            for (int k = 0; k < Kernel::taps; ++k) gathered[k] = read_frame(source, first + k);
            add(kernel(gathered, static_cast<uint32_t>(position)));
            --count;
        }
    }
    left_gain = gl;
    right_gain = gr;
    return position;
}

}  // namespace

void prepare_filter_tables() { filter_tables(); }

uint64_t mix_filtered(Interpolation mode, float* out, const FilterSource& source, uint64_t position, int64_t step,
                      int32_t count, double& left_gain, double& right_gain, float left_increment,
                      float right_increment) {
    switch (mode) {
    case Interpolation::none:
        return mix_with(Nearest{}, source, out, position, step, count, left_gain, right_gain, left_increment,
                        right_increment);
    case Interpolation::cubic:
        return mix_with(Fir<cubic_taps, 1>{&filter_tables().cubic}, source, out, position, step, count, left_gain,
                        right_gain, left_increment, right_increment);
    default:
        return mix_with(Fir<sinc_taps, sinc_before>{&sinc_table_for(step)}, source, out, position, step, count,
                        left_gain, right_gain, left_increment, right_increment);
    }
}

}  // namespace nolv::xm::detail
