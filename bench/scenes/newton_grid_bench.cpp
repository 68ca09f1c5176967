#include <benchmark/benchmark.h>

#include "scene_bench_frames.h"
#include "scenes/newton_grid.h"

static void BM_init_newton_grid(benchmark::State& state) {
    NewtonGrid grid;
    for (auto _ : state) {
        grid.init();
        grid.release();
    }
}
BENCHMARK(BM_init_newton_grid)->Unit(benchmark::kMillisecond);

// One frame: the CPU work of the renderer plus the GL driver finishing it.
static void BM_frame_newton_grid(benchmark::State& state, float p) {
    NewtonGrid grid;
    scene_bench_frames(state, grid, p);
}
BENCHMARK_CAPTURE(BM_frame_newton_grid, p0_125, 0.125f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_newton_grid, p0_375, 0.375f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_newton_grid, p0_625, 0.625f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_newton_grid, p0_875, 0.875f)->Unit(benchmark::kMillisecond);
