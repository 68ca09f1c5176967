// Start-up and per-frame cost of the trees and tumbling solids scenes,
// rendered offscreen at a small size.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "platform/offscreen_gl.h"
#include "scenes/trees.h"
#include "scenes/tumbling_solids.h"
#include "toolkit/random.h"

namespace {
OffscreenGL* bench_context() {
    static OffscreenGL* gl = [] {
        auto* context = new OffscreenGL();
        std::string error;
        if (!context->create(160, 120, &error)) {
            delete context;
            return static_cast<OffscreenGL*>(nullptr);
        }
        return context;
    }();
    return gl;
}

void begin_frame(const OffscreenGL& gl) {
    glClearColor(1, 1, 1, 1);
    glDepthMask(GL_TRUE);
    glLineWidth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, gl.width(), gl.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.3333333333333333, double(0.01f), 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void BM_init_trees(benchmark::State& state) {
    for (auto _ : state) {
        seed_random(93186752u);
        init_trees();
        state.PauseTiming();
        release_trees();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_init_trees)->Unit(benchmark::kMillisecond);

void BM_init_tumbling_solids(benchmark::State& state) {
    for (auto _ : state) {
        init_tumbling_solids();
        state.PauseTiming();
        release_tumbling_solids();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_init_tumbling_solids)->Unit(benchmark::kMicrosecond);

// One frame: the renderer's calls, then glFinish so frames do not pile up
// in the driver (the real time includes the software rasteriser's threads).
void render_frames(benchmark::State& state, void (*render)(float)) {
    OffscreenGL* gl = bench_context();
    if (!gl) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const float p = static_cast<float>(state.range(0)) / 100.0f;
    for (auto _ : state) {
        begin_frame(*gl);
        render(p);
        glFinish();
    }
}

void BM_render_trees(benchmark::State& state) {
    seed_random(93186752u);
    init_trees();
    render_frames(state, render_trees);
    release_trees();
}
BENCHMARK(BM_render_trees)->Arg(10)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);

void BM_render_tumbling_solids(benchmark::State& state) {
    init_tumbling_solids();
    render_frames(state, render_tumbling_solids);
    release_tumbling_solids();
}
BENCHMARK(BM_render_tumbling_solids)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
}  // namespace
