// Pluck, bell and the noise sweep.
#include <cmath>

#include "tools/composer/instrument_set.h"
#include "tools/composer/synth_dsp.h"
#include "tools/composer/synth_rng.h"

namespace composer {
xmwriter::Instrument make_pluck(std::uint32_t seed) {
    // A plucked string (Karplus-Strong): a burst of noise circulating in a
    // delay line whose averaging filter darkens it on every pass.
    constexpr int delay = 150;
    const int frames = synth_rate;
    SynthRng rng(seed);
    std::vector<double> x(static_cast<std::size_t>(frames), 0.0);
    double smooth = 0.0;
    for (int i = 0; i <= delay; ++i) {
        smooth += 0.6 * (rng.bipolar() - smooth);  // a slightly soft pick
        x[static_cast<std::size_t>(i)] = smooth;
    }
    for (int i = delay + 1; i < frames; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        x[n] = 0.4985 * (x[n - delay] + x[n - delay - 1]);
    }
    high_pass(x, 40.0);
    fade_in(x, 16);
    fade_out(x, static_cast<int>(0.08 * synth_rate));
    normalize(x, 0.92);
    xmwriter::Sample s;
    s.pcm = to_pcm16(x);
    s.sixteen_bit = true;
    s.volume = 64;
    // The loop delays by `delay` frames and the filter by half a frame more.
    tune_to_c4(s, static_cast<double>(synth_rate) / (delay + 0.5));
    return single_sample_instrument("pluck", s);
}

xmwriter::Instrument make_bell(std::uint32_t seed) {
    // Inharmonic partials of a struck bell. The upper ones ring only in the
    // strike and are gone by the loop; the lower ones keep ringing in the
    // loop and the volume envelope lets them die away.
    constexpr int loop = 16384, base = 194, attack = 22050;
    struct Mode {
        double ratio, amplitude, steady;
    };
    static constexpr Mode modes[] = {{0.5, 0.35, 0.6},  {1.0, 1.0, 0.6},  {1.1892, 0.45, 0.3},
                                     {1.5, 0.3, 0.15},  {2.0, 0.45, 0.2}, {2.74, 0.35, 0.0},
                                     {3.76, 0.25, 0.0}, {5.4, 0.18, 0.0}, {8.0, 0.1, 0.0}};
    SynthRng rng(seed);
    std::vector<Partial> partials;
    for (const Mode& m : modes) {
        Partial p;
        p.cycles = static_cast<int>(std::lround(m.ratio * base));
        p.phase = two_pi * rng.unit();
        // Steady part plus a transient that brings the strike up to `amplitude`.
        const double steady = m.steady > 0.0 ? m.steady : 0.001;
        p.amplitude = m.amplitude * steady;
        p.transient = 1.0 / steady - 1.0;
        p.decay_s = 0.5 / m.ratio;
        partials.push_back(p);
    }
    std::vector<double> x = render_partials(partials, attack, loop);
    fade_in(x, 24);
    normalize(x, 0.9);
    xmwriter::Instrument ins = single_sample_instrument(
        "bell", looped_sample(x, attack, xmwriter::LoopType::forward, partial_hz(base, loop), 64));
    ins.volume_envelope =
        make_envelope({{0, 64}, {6, 50}, {20, 34}, {60, 16}, {140, 4}, {220, 0}}, xmwriter::envelope_on);
    ins.fadeout = 256;
    return ins;
}

xmwriter::Instrument make_noise_sweep(std::uint32_t seed) {
    // Band-limited noise; the patterns sweep it with portamento, so its
    // pitch is the filter. Ping-pong looped, 8-bit: it is noise anyway.
    const int frames = static_cast<int>(0.8 * synth_rate);
    const int loop_start = static_cast<int>(0.1 * synth_rate);
    SynthRng rng(seed);
    std::vector<double> x(static_cast<std::size_t>(frames));
    for (double& v : x) v = rng.bipolar();
    low_pass(x, 2500.0);
    low_pass(x, 2500.0);
    high_pass(x, 300.0);
    fade_in(x, 64);
    normalize(x, 0.95);
    xmwriter::Sample s;
    s.pcm = to_pcm8(x);
    s.sixteen_bit = false;
    s.loop = xmwriter::LoopType::ping_pong;
    s.loop_start = static_cast<std::uint32_t>(loop_start);
    s.loop_length = static_cast<std::uint32_t>(frames - loop_start);
    s.volume = 32;
    tune_to_c4(s, c4_hz);  // C-4 plays it at the rate it was made at
    return single_sample_instrument("noise sweep", s);
}

}  // namespace composer
