// ns per voice-frame of mix_voices: items processed = voices x frames.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "music/mixer.h"
#include "music/xm_song.h"

using namespace nolv::xm::detail;

namespace {

constexpr int block = 884;  // one output block at 44100 Hz
constexpr uint32_t sample_frames = 8000;

struct BenchSamples {
    std::vector<std::vector<int16_t>> data;
    std::vector<XmSample> samples;

    explicit BenchSamples(int count) {
        data.resize(count);
        samples.resize(count);
        uint32_t seed = 12345;
        for (int i = 0; i < count; ++i) {
            std::vector<int16_t>& d = data[i];
            d.resize(sample_frames + 8);
            for (uint32_t f = 0; f < sample_frames; ++f) {
                seed = seed * 1664525u + 1013904223u;
                d[f] = static_cast<int16_t>(seed >> 16);
            }
            XmSample& s = samples[i];
            s = XmSample{};
            s.data = d.data();
            s.length = sample_frames;
            s.bits = 16;
            s.loop_type = i % 3 == 0 ? loop_pingpong : loop_forward;
            s.loop_start = 400 + 13 * i;
            s.loop_length = 7000 - 37 * i;
            const uint32_t end = s.loop_start + s.loop_length;
            d[end] = s.loop_type == loop_pingpong ? d[end - 1] : d[s.loop_start];
        }
    }
};

void start_voices(Mixer& mixer, BenchSamples& bench, int count) {
    set_output_rate(mixer, 44100);
    reset_voice_table(mixer);
    for (int i = 0; i < count; ++i) {
        MixVoice& v = mixer.voices[i];
        v.sample = &bench.samples[i];
        // Steps from about 0.19 (8363 Hz) to about 1.6 frames per output frame.
        const double step = 0.19 + 0.075 * i;
        const auto fixed = static_cast<uint64_t>(step * 4294967296.0);
        v.step_integer = static_cast<uint32_t>(fixed >> 32);
        v.step_fraction = static_cast<uint32_t>(fixed);
        v.panning = 20 + 11 * i;
        v.volume = 100;
        v.left_target = v.last_left_target = (255 - v.panning) * 100 / 255;
        v.right_target = v.last_right_target = v.panning * 100 / 255;
        v.left_level = v.left_target * 256;
        v.right_level = v.right_target * 256;
        v.position = 200 * i;
    }
}

// Seconds per voice-frame, shown as e.g. "1.4n".
void report_time_per_voice_frame(benchmark::State& state, int64_t voice_frames_per_iteration) {
    state.counters["per_voice_frame"] =
        benchmark::Counter(static_cast<double>(voice_frames_per_iteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One block of all voices into a cleared buffer per iteration.
void mix_blocks(benchmark::State& state, Mixer& mixer) {
    std::vector<float> buffer(2 * block);
    for (auto _ : state) {
        std::memset(buffer.data(), 0, buffer.size() * sizeof(float));
        mix_voices(mixer, buffer.data(), block);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

void BM_MixVoices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    BenchSamples bench(voices);
    Mixer mixer{};
    start_voices(mixer, bench, voices);
    mix_blocks(state, mixer);
    state.SetItemsProcessed(state.iterations() * voices * block);
    report_time_per_voice_frame(state, voices * block);
}
BENCHMARK(BM_MixVoices)->Arg(20)->Arg(1);

// The same 20 voices at each interpolation (0 linear, 1 none, 2 cubic, 3 sinc).
void BM_MixVoicesInterpolated(benchmark::State& state) {
    const int voices = 20;
    BenchSamples bench(voices);
    Mixer mixer{};
    start_voices(mixer, bench, voices);
    set_interpolation(mixer, static_cast<Interpolation>(state.range(0)));
    mix_blocks(state, mixer);
    report_time_per_voice_frame(state, voices * block);
}
BENCHMARK(BM_MixVoicesInterpolated)->ArgName("interpolation")->DenseRange(0, 3);

// Every block starts a new ramp on every voice: the ramped inner loop.
void BM_MixVoicesRamping(benchmark::State& state) {
    const int voices = 20;
    BenchSamples bench(voices);
    Mixer mixer{};
    start_voices(mixer, bench, voices);
    std::vector<float> buffer(2 * block);
    int flip = 0;
    for (auto _ : state) {
        flip ^= 1;
        for (int i = 0; i < voices; ++i) mixer.voices[i].left_target = flip ? 120 : 10;
        std::memset(buffer.data(), 0, buffer.size() * sizeof(float));
        mix_voices(mixer, buffer.data(), mixer.ramp_length);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * voices * mixer.ramp_length);
    report_time_per_voice_frame(state, voices * mixer.ramp_length);
}
BENCHMARK(BM_MixVoicesRamping);

}  // namespace
