#include <benchmark/benchmark.h>

#include "scene_bench_frames.h"
#include "scenes/fractals.h"

namespace {
void discard_point(void* context, double x, double y) {
    double* sum = static_cast<double*>(context);
    *sum += x + y;
}
}  // namespace

// The 50000 map evaluations of one frame, without GL.
static void BM_fractal_points(benchmark::State& state, void (*generate)(ShowRandom&, float, FractalSink)) {
    ShowRandom random;
    PixelScale pixels;
    double sum = 0.0;
    for (auto _ : state) generate(random, 0.5f, FractalSink{discard_point, &sum});
    benchmark::DoNotOptimize(sum);
}
BENCHMARK_CAPTURE(BM_fractal_points, similarity, similarity_fractal_points)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fractal_points, mobius, mobius_fractal_points)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fractal_points, inverse_julia, inverse_julia_points)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fractal_points, polar, polar_fractal_points)->Unit(benchmark::kMillisecond);

// Whole frames, one in each quarter, with the driver's work.
static void BM_frame_fractals(benchmark::State& state, float p) {
    ShowRandom random;
    PixelScale pixels;
    ChaosFractals fractals{random, pixels};
    scene_bench_frames(state, fractals, p);
}
BENCHMARK_CAPTURE(BM_frame_fractals, p0_125, 0.125f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_fractals, p0_375, 0.375f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_fractals, p0_625, 0.625f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_fractals, p0_875, 0.875f)->Unit(benchmark::kMillisecond);
