#include <benchmark/benchmark.h>

#include "scene_bench_frames.h"
#include "scenes/echo_stack.h"

static void BM_init_echo_stack(benchmark::State& state) {
    EchoStack echo;
    for (auto _ : state) {
        echo.init();
        echo.release();
    }
}
BENCHMARK(BM_init_echo_stack)->Unit(benchmark::kMillisecond);

// One frame: the CPU work of the renderer plus the GL driver finishing it.
static void BM_frame_echo_stack(benchmark::State& state, float p) {
    EchoStack echo;
    scene_bench_frames(state, echo, p);
}
BENCHMARK_CAPTURE(BM_frame_echo_stack, p0_3, 0.3f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_echo_stack, p0_5, 0.5f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_echo_stack, p0_8, 0.8f)->Unit(benchmark::kMillisecond);
