#include "tools/composer/synth_dsp.h"

#include <algorithm>
#include <cmath>

namespace composer {

double partial_hz(double cycles, int loop_frames) { return cycles * synth_rate / loop_frames; }

std::vector<double> render_partials(const std::vector<Partial>& partials, int attack_frames, int loop_frames) {
    const int length = attack_frames + loop_frames;
    std::vector<double> out(static_cast<std::size_t>(length), 0.0);
    for (const Partial& p : partials) {
        const double w = two_pi * p.cycles / loop_frames;
        const double tau = p.decay_s * synth_rate;
        for (int t = 0; t < length; ++t) {
            double gain = 1.0;
            if (t < attack_frames && p.transient != 0.0) {
                const double shape = 1.0 - static_cast<double>(t) / attack_frames;
                gain += p.transient * std::exp(-t / tau) * shape * shape;
            }
            // The phase is taken modulo the loop, so the loop repeats exactly.
            const double phase = w * (t % loop_frames) + p.phase;
            out[static_cast<std::size_t>(t)] += p.amplitude * gain * std::sin(phase);
        }
    }
    return out;
}

void low_pass(std::vector<double>& x, double cutoff_hz) {
    const double a = 1.0 - std::exp(-two_pi * cutoff_hz / synth_rate);
    double y = 0.0;
    for (double& v : x) {
        y += a * (v - y);
        v = y;
    }
}

void high_pass(std::vector<double>& x, double cutoff_hz) {
    const double a = 1.0 - std::exp(-two_pi * cutoff_hz / synth_rate);
    double low = 0.0;
    for (double& v : x) {
        low += a * (v - low);
        v -= low;
    }
}

void normalize(std::vector<double>& x, double peak) {
    double top = 0.0;
    for (double v : x) top = std::max(top, std::fabs(v));
    if (top <= 0.0) return;
    for (double& v : x) v *= peak / top;
}

void fade_in(std::vector<double>& x, int frames) {
    const int n = std::min<int>(frames, static_cast<int>(x.size()));
    for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] *= static_cast<double>(i) / frames;
}

void fade_out(std::vector<double>& x, int frames) {
    const int size = static_cast<int>(x.size());
    const int n = std::min(frames, size);
    for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(size - 1 - i)] *= static_cast<double>(i) / frames;
}

namespace {
std::vector<std::int16_t> quantize(const std::vector<double>& x, double scale, int low, int high) {
    std::vector<std::int16_t> out;
    out.reserve(x.size());
    for (double v : x) {
        const long q = std::lround(v * scale);
        out.push_back(static_cast<std::int16_t>(std::clamp<long>(q, low, high)));
    }
    return out;
}
}  // namespace

std::vector<std::int16_t> to_pcm16(const std::vector<double>& x) { return quantize(x, 32767.0, -32768, 32767); }
std::vector<std::int16_t> to_pcm8(const std::vector<double>& x) { return quantize(x, 127.0, -128, 127); }

Tuning tune_sample(double tone_hz, double target_hz) {
    // C-4 plays the sample at 8363 Hz times 2^((relative + finetune / 128) / 12).
    const double semitones = 12.0 * std::log2(target_hz * synth_rate / (8363.0 * tone_hz));
    const double whole = std::round(semitones);
    const double fine = 2.0 * std::round((semitones - whole) * 64.0);
    return Tuning{static_cast<std::int8_t>(whole), static_cast<std::int8_t>(fine)};
}

double played_hz(int note, Tuning tuning, double tone_hz) {
    const int real_note = (note + tuning.relative_note) & 0xFF;
    const int period = 7680 - real_note * 64 - tuning.finetune / 2;
    const double rate = 8363.0 * std::pow(2.0, (4608 - period) / 768.0);
    return tone_hz * rate / synth_rate;
}

double note_hz(int note) { return 440.0 * std::pow(2.0, (note - 57) / 12.0); }

}  // namespace composer
