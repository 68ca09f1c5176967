#include <benchmark/benchmark.h>

#include "scene_bench_frames.h"
#include "scenes/echo_stack.h"

static void BM_init_echo_stack(benchmark::State& state) {
    scene_bench_start_ups(state, init_echo_stack, release_echo_stack);
}
BENCHMARK(BM_init_echo_stack)->Unit(benchmark::kMillisecond);

// One frame: the CPU work of the renderer plus the GL driver finishing it.
static void BM_frame_echo_stack(benchmark::State& state, float p) {
    scene_bench_frames(state, init_echo_stack, render_echo_stack, release_echo_stack, p);
}
BENCHMARK_CAPTURE(BM_frame_echo_stack, p0_3, 0.3f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_echo_stack, p0_5, 0.5f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_frame_echo_stack, p0_8, 0.8f)->Unit(benchmark::kMillisecond);
