#include <benchmark/benchmark.h>

#include "scene_bench_frames.h"
#include "scenes/lorenz_sphere.h"

static void BM_init_lorenz_sphere(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    LorenzSphere lorenz{random, pixels};
    for (auto _ : state) {
        lorenz.init();
        lorenz.release();
    }
}
BENCHMARK(BM_init_lorenz_sphere)->Unit(benchmark::kMillisecond);

// One frame: the CPU work of the renderer plus the GL driver finishing it.
static void BM_frame_lorenz_sphere(benchmark::State& state, float p) {
    ShowRandom random;
    PixelScale pixels;
    LorenzSphere lorenz{random, pixels};
    scene_bench_frames(state, lorenz, p);
}
BENCHMARK_CAPTURE(BM_frame_lorenz_sphere, p0_5, 0.5f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_lorenz_sphere, p0_95, 0.95f)->Unit(benchmark::kMillisecond);
