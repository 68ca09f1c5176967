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

// The context and the show's scenes, started up once for all benchmarks.
struct ShowUnderTest {
    OffscreenGL gl;
    Show show;
};

ShowUnderTest* show_context() {
    static ShowUnderTest* show = [] {
        auto* made = new ShowUnderTest();
        std::string error;
        if (!made->gl.create(picture_width, picture_height, &error) ||
            !made->show.create_resources(picture_width, picture_height, &error)) {
            delete made;
            return static_cast<ShowUnderTest*>(nullptr);
        }
        made->show.scenes().init();
        return made;
    }();
    return show;
}

// The show time of frame `frame` (counted from 0) of span `span`.
std::int32_t span_time(const TimeWindow& window, int span, int frame) {
    const double start = window.start + (0.2 + 0.2 * span) * (window.end - window.start);
    return static_cast<std::int32_t>(start + frame * 1000.0 / 60.0);
}

void draw(const OffscreenGL& gl, Scene& scene, const TimeWindow& window, std::int32_t t) {
    begin_scene_frame(gl);
    scene.render(window_progress(t, window));
    glFinish();
}

void BM_scene_window(benchmark::State& state, int index) {
    ShowUnderTest* show = show_context();
    if (!show) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const TimeWindow& window = scene_table[index].window;
    Scene& scene = show->show.scenes().at(index);
    int frame = 0;
    for (auto _ : state) {
        const int span = (frame / frames_per_span) % spans;
        const int in_span = frame % frames_per_span;
        if (in_span == 0) {
            state.PauseTiming();
            for (int k = catch_up_frames; k > 0; --k) draw(show->gl, scene, window, span_time(window, span, -k));
            state.ResumeTiming();
        }
        draw(show->gl, scene, window, span_time(window, span, in_span));
        ++frame;
    }
}

const bool registered = [] {
    for (int i = 0; i < SCENE_COUNT; ++i) {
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
