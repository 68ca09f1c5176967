#include <benchmark/benchmark.h>

#include <string>

#include "scene_bench_frames.h"
#include "scenes/aggregate.h"
#include "shell/scene_table.h"
#include "toolkit/text.h"

static void BM_init_aggregate(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    Aggregate aggregate{random, pixels};
    for (auto _ : state) {
        aggregate.init();
        aggregate.release();
    }
}
BENCHMARK(BM_init_aggregate)->Unit(benchmark::kMillisecond);

// One frame: up to 50000 points, plus the driver's work.
static void BM_frame_aggregate(benchmark::State& state, float p) {
    ShowRandom random;
    PixelScale pixels;
    Aggregate aggregate{random, pixels};
    scene_bench_frames(state, aggregate, p);
}
BENCHMARK_CAPTURE(BM_frame_aggregate, p0_5, 0.5f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_aggregate, p0_95, 0.95f)->Unit(benchmark::kMillisecond);

// Every scene initialiser of the show in its start-up order (the aggregate
// runs last), with a current GL context for those that build GL objects.
static void BM_init_all_scenes(benchmark::State& state) {
    OffscreenGL gl;
    std::string error;
    if (!gl.create(64, 48, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Fonts fonts;  // the scenes' start-ups draw no text
    const PixelScale pixels;
    SceneSet scenes(fonts, pixels);
    for (auto _ : state) {
        scenes.init();
        scenes.release();
    }
}
BENCHMARK(BM_init_all_scenes)->Unit(benchmark::kMillisecond);
