#pragma once
// Building blocks of the instrument synthesis: additive partial banks that
// loop seamlessly, simple filters, level handling, conversion to the PCM the
// module stores, and the tuning of a sample through relative note and
// finetune.
#include <cstdint>
#include <vector>

namespace composer {

constexpr double two_pi = 6.283185307179586;
constexpr int synth_rate = 44100;  // every sample is synthesised at this rate

// One sine partial of a looped tone. It makes a whole number of cycles in the
// loop, so the loop joins without a step. During the attack its amplitude is
// raised by `transient`, which dies away (time constant `decay_s`) and is
// shaped to reach exactly 0 at the loop start.
struct Partial {
    int cycles = 1;  // cycles per loop
    double amplitude = 0.0;
    double phase = 0.0;      // radians
    double transient = 0.0;  // extra amplitude at the very start, relative
    double decay_s = 0.1;
};

// attack_frames of transient followed by loop_frames of steady tone.
std::vector<double> render_partials(const std::vector<Partial>& partials, int attack_frames, int loop_frames);

// Frequency of a partial with the given cycles per loop.
double partial_hz(double cycles, int loop_frames);

// One-pole low-pass and high-pass filters over a whole buffer.
void low_pass(std::vector<double>& x, double cutoff_hz);
void high_pass(std::vector<double>& x, double cutoff_hz);

// Multiplies so that the largest magnitude becomes peak (no-op on silence).
void normalize(std::vector<double>& x, double peak);

// Linear fades at the ends, in frames.
void fade_in(std::vector<double>& x, int frames);
void fade_out(std::vector<double>& x, int frames);

// Rounds [-1, 1] to the stored range: 16-bit full range, 8-bit -128..127.
std::vector<std::int16_t> to_pcm16(const std::vector<double>& x);
std::vector<std::int16_t> to_pcm8(const std::vector<double>& x);

// The relative note and finetune that make note C-4 sound at target_hz when
// the sample holds a tone of tone_hz recorded at synth_rate. The finetune is
// even, because the player halves it.
struct Tuning {
    std::int8_t relative_note = 0;
    std::int8_t finetune = 0;
};
Tuning tune_sample(double tone_hz, double target_hz);

// Frequency at which a note (0 = C-0, 48 = C-4) of a sample tuned so sounds,
// under the linear frequency table.
double played_hz(int note, Tuning tuning, double tone_hz);

// Frequency of a note in equal temperament, A-4 = 440 Hz.
double note_hz(int note);

}  // namespace composer
