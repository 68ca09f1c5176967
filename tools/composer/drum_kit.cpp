// Kick, snare and the two hi-hats. Drums play at their recorded rate on C-4.
#include <cmath>

#include "tools/composer/instrument_set.h"
#include "tools/composer/synth_dsp.h"
#include "tools/composer/synth_rng.h"

namespace composer {
namespace {

int frames_of(double seconds) { return static_cast<int>(seconds * synth_rate); }

// Passing C-4's own frequency as the recorded tone makes the tuning ratio 1, which is what keeps
// drums at their recorded rate. The flag must agree with the converter that made the data, because
// 8-bit values also arrive in 16-bit elements.
xmwriter::Sample drum_sample(std::vector<std::int16_t> pcm, bool sixteen_bit, std::uint8_t volume,
                             std::uint8_t panning) {
    xmwriter::Sample s;
    s.panning = panning;
    s.pcm = std::move(pcm);
    s.sixteen_bit = sixteen_bit;
    s.volume = volume;
    tune_to_c4(s, c4_hz);
    return s;
}

// Six detuned square waves, the classic metallic hi-hat source, high-passed
// and mixed with a little noise.
std::vector<double> metallic_noise(int frames, std::uint32_t seed) {
    // The ratios have no simple common multiple, so the sum sounds like metal and not like a
    // chord. Scaled by 1.7 they run from about 349 to 1360 Hz.
    static constexpr double ratios[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    SynthRng rng(seed);
    std::vector<double> x(static_cast<std::size_t>(frames));
    double phase[6];
    // The starting phases are drawn before the noise, from the same generator; changing the order
    // of draws changes the sound for a given seed.
    for (double& p : phase) p = rng.unit();
    for (int t = 0; t < frames; ++t) {
        double v = 0.0;
        for (int k = 0; k < 6; ++k) {
            phase[k] += ratios[k] * 1.7 / synth_rate;
            phase[k] -= std::floor(phase[k]);
            v += phase[k] < 0.5 ? 1.0 : -1.0;
        }
        x[static_cast<std::size_t>(t)] = v / 6.0 + 0.35 * rng.bipolar();
    }
    // The cutoff lies far above the highest fundamental, so mostly upper harmonics and noise
    // remain. The second pass steepens the cut.
    high_pass(x, 6500.0);
    high_pass(x, 6500.0);
    return x;
}

}  // namespace

// A sine whose pitch drops quickly, with a very short noise burst for the attack, both driven
// through tanh for warmth and a bounded level.
xmwriter::Instrument make_kick(std::uint32_t seed) {
    SynthRng rng(seed);
    const int frames = frames_of(0.42);
    std::vector<double> x(static_cast<std::size_t>(frames));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / synth_rate;
        // Starts at 44 + 115 + 260 = 419 Hz, is near 86 Hz after 32 ms and settles towards 44 Hz.
        // Summing the phase step by step keeps the wave continuous while the pitch moves.
        const double hz = 44.0 + 115.0 * std::exp(-t / 0.032) + 260.0 * std::exp(-t / 0.004);
        phase += two_pi * hz / synth_rate;
        const double body = std::sin(phase) * std::exp(-t / 0.30);
        const double click = 0.4 * rng.bipolar() * std::exp(-t / 0.0012);
        x[static_cast<std::size_t>(i)] = std::tanh(1.8 * (body + click));
    }
    fade_in(x, 16);
    // The body is still at about a quarter of its level after 0.42 s, so without this fade the
    // sample would end in a click. Normalizing comes last so that the peak is measured on the
    // finished shape.
    fade_out(x, frames_of(0.03));
    normalize(x, 0.97);
    return single_sample_instrument("kick", drum_sample(to_pcm16(x), true, 64, 128));
}

// Two short tones, one falling from 215 to 175 Hz and one fixed at 330 Hz, give the drum its body,
// while band-limited noise with a slower decay outlasts them as the rattle.
xmwriter::Instrument make_snare(std::uint32_t seed) {
    SynthRng rng(seed);
    const int frames = frames_of(0.32);
    std::vector<double> noise(static_cast<std::size_t>(frames));
    for (double& v : noise) v = rng.bipolar();
    high_pass(noise, 1400.0);
    low_pass(noise, 9000.0);
    std::vector<double> x(static_cast<std::size_t>(frames));
    double phase_a = 0.0, phase_b = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / synth_rate;
        phase_a += two_pi * (175.0 + 40.0 * std::exp(-t / 0.01)) / synth_rate;
        phase_b += two_pi * 330.0 / synth_rate;
        const double body =
            0.8 * std::sin(phase_a) * std::exp(-t / 0.06) + 0.35 * std::sin(phase_b) * std::exp(-t / 0.04);
        const double hiss = 1.3 * noise[static_cast<std::size_t>(i)] * std::exp(-t / 0.11);
        x[static_cast<std::size_t>(i)] = std::tanh(1.4 * (body + hiss));
    }
    fade_in(x, 8);
    fade_out(x, frames_of(0.04));
    normalize(x, 0.95);
    return single_sample_instrument("snare", drum_sample(to_pcm16(x), true, 64, 120));
}

// Shares its source with the open hat and differs in seed, length and decay: 28 ms here against
// 250 ms there. It sits right of centre, the open hat left.
xmwriter::Instrument make_closed_hat(std::uint32_t seed) {
    const int frames = frames_of(0.11);
    std::vector<double> x = metallic_noise(frames, seed);
    for (int i = 0; i < frames; ++i) x[static_cast<std::size_t>(i)] *= std::exp(-i / (0.028 * synth_rate));
    fade_out(x, frames_of(0.01));
    normalize(x, 0.95);
    xmwriter::Instrument ins = single_sample_instrument("closed hat", drum_sample(to_pcm8(x), false, 48, 152));
    // Short enough already; the envelope only trims the tail when hats crowd.
    ins.volume_envelope = make_envelope({{0, 64}, {2, 44}, {5, 0}}, xmwriter::envelope_on);
    return ins;
}

xmwriter::Instrument make_open_hat(std::uint32_t seed) {
    const int frames = frames_of(0.55);
    std::vector<double> x = metallic_noise(frames, seed);
    for (int i = 0; i < frames; ++i) x[static_cast<std::size_t>(i)] *= std::exp(-i / (0.25 * synth_rate));
    fade_out(x, frames_of(0.05));
    normalize(x, 0.95);
    xmwriter::Instrument ins = single_sample_instrument("open hat", drum_sample(to_pcm8(x), false, 40, 100));
    // Rings while held; a key off chokes it over four ticks.
    ins.volume_envelope =
        make_envelope({{0, 64}, {3, 50}, {7, 0}}, xmwriter::envelope_on | xmwriter::envelope_sustain, 1);
    return ins;
}

}  // namespace composer
