// Bass, pad, lead and strings: band-limited sawtooth and square tones built
// from sine partials, so that no harmonic folds back when they are played
// up to an octave or two above their recorded pitch.
#include <cmath>

#include "tools/composer/instrument_set.h"
#include "tools/composer/synth_dsp.h"
#include "tools/composer/synth_rng.h"

namespace composer {
namespace {

// Harmonics of a tone with `cycles` per loop up to max_hz; odd and even
// harmonics weighted separately (1, 1 = sawtooth; 1, 0 = square), with a
// gentle low-pass roll-off above rolloff_hz.
std::vector<Partial> harmonic_partials(int cycles, int loop_frames, double max_hz, double rolloff_hz, double odd,
                                       double even, SynthRng* phases) {
    std::vector<Partial> out;
    const double f0 = partial_hz(cycles, loop_frames);
    for (int h = 1; h * f0 <= max_hz; ++h) {
        Partial p;
        p.cycles = cycles * h;
        const double weight = (h % 2 == 1) ? odd : even;
        const double ratio = h * f0 / rolloff_hz;
        p.amplitude = weight / h / std::sqrt(1.0 + ratio * ratio);
        p.phase = phases != nullptr ? two_pi * phases->unit() : 0.0;
        out.push_back(p);
    }
    return out;
}

}  // namespace

xmwriter::Instrument make_bass(std::uint32_t seed) {
    constexpr int loop = 8192, cycles = 12, attack = 8192;
    SynthRng rng(seed);
    std::vector<Partial> partials = harmonic_partials(cycles, loop, 2600.0, 650.0, 1.0, 0.8, &rng);
    for (std::size_t h = 0; h < partials.size(); ++h) {
        // The attack is brighter: upper harmonics start loud and settle.
        partials[h].transient = 2.2 * (1.0 - std::exp(-static_cast<double>(h) / 5.0));
        partials[h].decay_s = 0.07;
    }
    partials[0].amplitude *= 1.6;  // a firm fundamental under the buzz
    partials[0].phase = 0.0;
    std::vector<double> x = render_partials(partials, attack, loop);
    fade_in(x, 32);
    normalize(x, 0.9);
    xmwriter::Instrument ins = single_sample_instrument(
        "bass", looped_sample(x, attack, xmwriter::LoopType::forward, partial_hz(cycles, loop), 64));
    ins.volume_envelope =
        make_envelope({{0, 64}, {4, 54}, {12, 44}, {18, 0}}, xmwriter::envelope_on | xmwriter::envelope_sustain, 2);
    ins.fadeout = 1024;
    return ins;
}

xmwriter::Instrument make_pad(std::uint32_t seed) {
    constexpr int loop = 49152;
    SynthRng rng(seed);
    std::vector<Partial> partials;
    // Three sawtooths a few cents apart beat slowly against each other; each
    // makes a whole number of cycles in the loop, so the loop is seamless.
    for (int cycles : {150, 151, 149}) {
        std::vector<Partial> voice = harmonic_partials(cycles, loop, 4200.0, 1800.0, 1.0, 1.0, &rng);
        partials.insert(partials.end(), voice.begin(), voice.end());
    }
    std::vector<double> x = render_partials(partials, 0, loop);
    normalize(x, 0.9);
    xmwriter::Instrument ins =
        single_sample_instrument("pad", looped_sample(x, 0, xmwriter::LoopType::forward, partial_hz(150, loop), 64));
    ins.volume_envelope = make_envelope({{0, 0}, {12, 40}, {28, 64}, {60, 52}, {100, 0}},
                                        xmwriter::envelope_on | xmwriter::envelope_sustain, 3);
    // A slow drift between the speakers while the chord holds.
    ins.panning_envelope = make_envelope({{0, 32}, {32, 44}, {64, 32}, {96, 20}, {128, 32}},
                                         xmwriter::envelope_on | xmwriter::envelope_loop, 0, 0, 4);
    ins.fadeout = 256;
    return ins;
}

xmwriter::Instrument make_lead(std::uint32_t seed) {
    constexpr int loop = 4096, cycles = 24, attack = 4096;
    SynthRng rng(seed);
    std::vector<Partial> partials = harmonic_partials(cycles, loop, 6000.0, 2800.0, 1.0, 0.45, &rng);
    for (std::size_t h = 0; h < partials.size(); ++h) {
        partials[h].transient = 1.2 * (1.0 - std::exp(-static_cast<double>(h) / 3.0));
        partials[h].decay_s = 0.04;
    }
    std::vector<double> x = render_partials(partials, attack, loop);
    fade_in(x, 64);
    normalize(x, 0.9);
    xmwriter::Instrument ins = single_sample_instrument(
        "lead", looped_sample(x, attack, xmwriter::LoopType::forward, partial_hz(cycles, loop), 64));
    ins.volume_envelope =
        make_envelope({{0, 64}, {2, 60}, {6, 50}, {12, 0}}, xmwriter::envelope_on | xmwriter::envelope_sustain, 2);
    ins.fadeout = 512;
    // A vibrato that creeps in on held notes.
    ins.vibrato_type = 0;
    ins.vibrato_sweep = 20;
    ins.vibrato_depth = 5;
    ins.vibrato_rate = 40;
    return ins;
}

xmwriter::Instrument make_strings(std::uint32_t seed) {
    constexpr double base_hz = 220.0;
    const int frames = static_cast<int>(1.2 * synth_rate);
    const int loop_start = static_cast<int>(0.15 * synth_rate);
    SynthRng rng(seed);
    static constexpr double detune[] = {1.0, 1.0041, 0.9958, 1.0079, 0.9922};
    std::vector<double> x(static_cast<std::size_t>(frames), 0.0);
    // Five sawtooths with their own slow swell; not periodic, so the loop
    // plays forwards and backwards, which hides the join.
    for (double d : detune) {
        const double hz = base_hz * d;
        const double swell_hz = 0.3 + 0.4 * rng.unit();
        const double swell_phase = two_pi * rng.unit();
        for (int h = 1; h * hz <= 4800.0; ++h) {
            const double ratio = h * hz / 1900.0;
            const double amp = 1.0 / h / std::sqrt(1.0 + ratio * ratio);
            const double phase = two_pi * rng.unit();
            const double w = two_pi * h * hz / synth_rate;
            for (int t = 0; t < frames; ++t) {
                const double swell = 1.0 + 0.2 * std::sin(two_pi * swell_hz * t / synth_rate + swell_phase);
                x[static_cast<std::size_t>(t)] += amp * swell * std::sin(w * t + phase);
            }
        }
    }
    fade_in(x, 256);
    normalize(x, 0.9);
    xmwriter::Instrument ins =
        single_sample_instrument("strings", looped_sample(x, loop_start, xmwriter::LoopType::ping_pong, base_hz, 64));
    // A bowed swell that keeps breathing: points 2..4 loop.
    ins.volume_envelope = make_envelope({{0, 0}, {10, 48}, {20, 64}, {36, 52}, {52, 64}},
                                        xmwriter::envelope_on | xmwriter::envelope_loop, 0, 2, 4);
    ins.fadeout = 384;
    return ins;
}

}  // namespace composer
