// Catmull-Rom weights and a Kaiser-windowed sinc with five bandwidths: a
// sample played faster than the output rate (a step above 1 frame) is
// filtered below the output's Nyquist frequency, so its highest partials
// fold back less.
#include "music/mixer_filter_tables.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace nolv::xm::detail {

namespace {

constexpr double kaiser_beta = 7.0;

// Cutoffs as a fraction of the sample's Nyquist frequency: slightly below
// the output's Nyquist frequency for the largest step of each band (up to 1,
// 1.25, 1.5, 2 and beyond), to keep ringing short. Eight taps leave a wide
// transition, so each band is as broad as its largest step allows.
constexpr int bandwidths = 5;
constexpr double band_steps[bandwidths] = {1.0, 1.25, 1.5, 2.0, 3.0};
constexpr double output_band = 0.97;

double bessel_i0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// Weights summing to 1 as integers summing to 2^filter_tap_bits: each
// rounded, the rounding's remainder put on the largest.
template <int Taps>
void quantise(const double (&weights)[Taps], int16_t* taps) {
    const double scale = 1 << filter_tap_bits;
    int sum = 0, largest = 0;
    for (int k = 0; k < Taps; ++k) {
        taps[k] = static_cast<int16_t>(std::lround(weights[k] * scale));
        sum += taps[k];
        if (std::abs(taps[k]) > std::abs(taps[largest])) largest = k;
    }
    taps[largest] = static_cast<int16_t>(taps[largest] + ((1 << filter_tap_bits) - sum));
}

// Sinc taps for a position t (0..1) past the frame, normalised to a sum of 1.
void sinc_phase(double t, double cutoff, int16_t* taps) {
    double weights[sinc_filter_taps], sum = 0;
    for (int k = 0; k < sinc_filter_taps; ++k) {
        const double x = (k - sinc_before) - t;  // distance from the position, in frames
        const double w = x / (sinc_filter_taps / 2.0);
        const double window =
            std::fabs(w) >= 1 ? 0 : bessel_i0(kaiser_beta * std::sqrt(1 - w * w)) / bessel_i0(kaiser_beta);
        const double a = std::numbers::pi * cutoff * x;
        weights[k] = cutoff * (std::fabs(a) < 1e-12 ? 1 : std::sin(a) / a) * window;
        sum += weights[k];
    }
    for (double& w : weights) w /= sum;
    quantise(weights, taps);
}

// Catmull-Rom weights of the frames before, at, after and two after the
// position, t (0..1) past the frame.
void cubic_phase(double t, int16_t* taps) {
    const double t2 = t * t, t3 = t2 * t;
    const double weights[cubic_taps] = {0.5 * (-t3 + 2 * t2 - t), 0.5 * (3 * t3 - 5 * t2 + 2),
                                        0.5 * (-3 * t3 + 4 * t2 + t), 0.5 * (t3 - t2)};
    quantise(weights, taps);
}

struct CubicTable : FilterTable<cubic_taps> {
    CubicTable() {
        for (int p = 0; p <= filter_phases; ++p) cubic_phase(double(p) / filter_phases, taps[p]);
    }
};

struct SincTables {
    FilterTable<sinc_filter_taps> bands[bandwidths];
    SincTables() {
        for (int b = 0; b < bandwidths; ++b)
            for (int p = 0; p <= filter_phases; ++p)
                sinc_phase(double(p) / filter_phases, output_band / band_steps[b], bands[b].taps[p]);
    }
};

const SincTables& sinc_tables() {
    static const SincTables tables;
    return tables;
}

}  // namespace

const FilterTable<cubic_taps>& cubic_table() {
    static const CubicTable table;
    return table;
}

const FilterTable<sinc_filter_taps>& sinc_table(int64_t step) {
    const double magnitude = std::fabs(static_cast<double>(step)) / 4294967296.0;
    int band = 0;
    while (band + 1 < bandwidths && magnitude > band_steps[band]) ++band;
    return sinc_tables().bands[band];
}

}  // namespace nolv::xm::detail
