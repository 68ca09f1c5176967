// Each scene's mean frame in the show's 1024 x 768 picture: the scenes are
// started up as the show starts them (every initialiser in its order), and
// each benchmark draws one scene alone over four spans of its window, at
// 20, 40, 60 and 80 % of it, 30 frames of 60 fps each. Every frame is the
// show's frame start, the scene's renderer and glFinish; before each span
// ten frames run untimed so that the scenes that carry state from frame to
// frame have caught up with the jump. 120 iterations, so one run is the
// four spans once; bench/scenes/compare_scenes.sh runs two builds of it in
// turn.
#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <string>

#include "platform/offscreen_gl.h"
#include "shell/scene_table.h"
#include "shell/show.h"
#include "support/scene_frame.h"

namespace {
constexpr int picture_width = 1024, picture_height = 768;
constexpr int spans = 4, frames_per_span = 30, catch_up_frames = 10;

OffscreenGL* show_context() {
    static OffscreenGL* gl = [] {
        auto* context = new OffscreenGL();
        std::string error;
        if (!context->create(picture_width, picture_height, &error) ||
            !show_create_resources(picture_width, picture_height, &error)) {
            delete context;
            return static_cast<OffscreenGL*>(nullptr);
        }
        init_scenes();
        return context;
    }();
    return gl;
}

// The show time of frame `frame` (counted from 0) of span `span`.
std::int32_t span_time(const TimeWindow& window, int span, int frame) {
    const double start = window.start + (0.2 + 0.2 * span) * (window.end - window.start);
    return static_cast<std::int32_t>(start + frame * 1000.0 / 60.0);
}

void draw(const OffscreenGL& gl, const SceneEntry& scene, std::int32_t t) {
    begin_scene_frame(gl);
    scene.render(window_progress(t, scene.window));
    glFinish();
}

void BM_scene_window(benchmark::State& state, int index) {
    OffscreenGL* gl = show_context();
    if (!gl) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const SceneEntry& scene = scene_table[index];
    int frame = 0;
    for (auto _ : state) {
        const int span = (frame / frames_per_span) % spans;
        const int in_span = frame % frames_per_span;
        if (in_span == 0) {
            state.PauseTiming();
            for (int k = catch_up_frames; k > 0; --k) draw(*gl, scene, span_time(scene.window, span, -k));
            state.ResumeTiming();
        }
        draw(*gl, scene, span_time(scene.window, span, in_span));
        ++frame;
    }
}

const bool registered = [] {
    for (int i = 0; i < SCENE_COUNT; ++i) {
        if (!scene_table[i].render) continue;
        std::string name = std::string("BM_scene_window/") + scene_table[i].name;
        for (char& c : name)
            if (c == ' ') c = '_';
        benchmark::RegisterBenchmark(name.c_str(), BM_scene_window, i)
            ->Iterations(spans * frames_per_span)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();
}  // namespace
