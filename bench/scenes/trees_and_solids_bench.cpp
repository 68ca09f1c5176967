// Start-up and per-frame cost of the trees and tumbling solids scenes,
// rendered offscreen at a small size.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <string>

#include "scenes/trees.h"
#include "scenes/tumbling_solids.h"
#include "support/scene_frame.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
OffscreenGL* bench_context() {
    static OffscreenGL* gl = [] {
        auto* context = new OffscreenGL();
        std::string error;
        if (!create_scene_context(*context, &error)) {
            delete context;
            return static_cast<OffscreenGL*>(nullptr);
        }
        return context;
    }();
    return gl;
}

void BM_init_trees(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    BranchingTrees trees{random, pixels};
    for (auto _ : state) {
        random.seed_random(93186752u);
        trees.init();
        state.PauseTiming();
        trees.release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_init_trees)->Unit(benchmark::kMillisecond);

void BM_init_tumbling_solids(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    TumblingSolids solids{random};
    for (auto _ : state) {
        solids.init();
        state.PauseTiming();
        solids.release();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_init_tumbling_solids)->Unit(benchmark::kMicrosecond);

// One frame: the renderer's calls, then glFinish so frames do not pile up
// in the driver (the real time includes the software rasteriser's threads).
template <typename Render>
void render_frames(benchmark::State& state, Render render) {
    OffscreenGL* gl = bench_context();
    if (!gl) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const float p = static_cast<float>(state.range(0)) / 100.0f;
    for (auto _ : state) {
        begin_scene_frame(*gl);
        render(p);
        glFinish();
    }
}

void BM_render_trees(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    BranchingTrees trees{random, pixels};
    random.seed_random(93186752u);
    trees.init();
    render_frames(state, [&](float p) { trees.render(p); });
    trees.release();
}
BENCHMARK(BM_render_trees)->Arg(10)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);

void BM_render_tumbling_solids(benchmark::State& state) {
    ShowRandom random;
    PixelScale pixels;
    TumblingSolids solids{random};
    solids.init();
    render_frames(state, [&](float p) { solids.render(p); });
    solids.release();
}
BENCHMARK(BM_render_tumbling_solids)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
}  // namespace
