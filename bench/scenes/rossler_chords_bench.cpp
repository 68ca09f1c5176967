#include <benchmark/benchmark.h>

#include "scene_bench_frames.h"
#include "scenes/rossler_chords.h"

static void BM_init_rossler_chords(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    RosslerChords rossler{random, pixels};
    for (auto _ : state) {
        rossler.init();
        rossler.release();
    }
}
BENCHMARK(BM_init_rossler_chords)->Unit(benchmark::kMillisecond);

// One frame: the CPU work of the renderer plus the GL driver finishing it.
static void BM_frame_rossler_chords(benchmark::State& state, float p) {
    ShowRandom random;
    PixelScale pixels;
    RosslerChords rossler{random, pixels};
    scene_bench_frames(state, rossler, p);
}
BENCHMARK_CAPTURE(BM_frame_rossler_chords, p0_3, 0.3f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_rossler_chords, p0_5, 0.5f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_rossler_chords, p0_95, 0.95f)->Unit(benchmark::kMillisecond);
