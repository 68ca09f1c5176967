#include <benchmark/benchmark.h>

#include "scene_bench_frames.h"
#include "scenes/helix_strands.h"

static void BM_init_helix_strands(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    HelixStrands helix{random, pixels};
    for (auto _ : state) {
        helix.init();
        helix.release();
    }
}
BENCHMARK(BM_init_helix_strands)->Unit(benchmark::kMillisecond);

// One frame: 700 line strips of up to 99 vertices, plus the driver's work.
static void BM_frame_helix_strands(benchmark::State& state, float p) {
    ShowRandom random;
    PixelScale pixels;
    HelixStrands helix{random, pixels};
    scene_bench_frames(state, helix, p);
}
BENCHMARK_CAPTURE(BM_frame_helix_strands, p0_25, 0.25f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_helix_strands, p0_95, 0.95f)->Unit(benchmark::kMillisecond);
