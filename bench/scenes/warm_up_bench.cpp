// A warm-up frame of each scene that carries state from frame to frame,
// taken five ways, in the capture's default picture (1024 x 768 drawn at
// twice its size):
//   full       drawn as a written frame is;
//   discard    drawn with rasterisation suppressed (GL_RASTERIZER_DISCARD):
//              the driver still takes and transforms every vertex;
//   tiny       drawn into a 1 x 1 viewport and scissor box;
//   list       compiled into a display list that is thrown away (GL then
//              records the state changes without making them);
//   advance    only the state step, the way the capture warms up, its
//              particle steps spread over the capture's eight threads.
// Each iteration is the next frame at 60 fps, so the particles move as in
// a capture (two seconds of the scene, then from the start again); every
// GL way ends with glFinish.
#include <GL/gl.h>
#include <GL/glext.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "scene_bench_frames.h"
#include "shell/scene_table.h"
#include "scenes/echo_stack.h"
#include "scenes/fractals.h"
#include "scenes/streak_flow.h"
#include "scenes/streak_swarm.h"
#include "toolkit/parallel_range.h"
#include "toolkit/random.h"

namespace {
enum class Way { full, discard, tiny, list, advance };

struct StatefulScene {
    const char* name;  // in the show's scene table
    float window_ms;   // the length of its window: one frame's step of progress
};

const StatefulScene echo{"echo stack", 26000};
const StatefulScene flow{"streak flow", 13000};
const StatefulScene swarm{"streak swarm", 19000};
const StatefulScene fractals{"fractals", 26500};

constexpr int picture_width = 2048, picture_height = 1536;

void one_frame(Scene& scene, Way way, float p, int width, int height) {
    switch (way) {
    case Way::full:
        show_begin_frame(width, height, Vec3(1, 1, 1));
        scene.render(p);
        glFinish();
        break;
    case Way::discard:
        glEnable(GL_RASTERIZER_DISCARD);
        show_begin_frame(width, height, Vec3(1, 1, 1));
        scene.render(p);
        glDisable(GL_RASTERIZER_DISCARD);
        glFinish();
        break;
    case Way::tiny:
        show_begin_frame(1, 1, Vec3(1, 1, 1));
        glScissor(0, 0, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        scene.render(p);
        glDisable(GL_SCISSOR_TEST);
        glFinish();
        break;
    case Way::list: {
        const GLuint list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        show_begin_frame(width, height, Vec3(1, 1, 1));
        scene.render(p);
        glEndList();
        glDeleteLists(list, 1);
        glFinish();
        break;
    }
    case Way::advance: scene.advance(p); break;
    }
}

void BM_warm_up_frame(benchmark::State& state, const StatefulScene& stateful, float p0, Way way) {
    ShowRandom random;
    OffscreenGL gl;
    std::string error;
    if (!gl.create(picture_width, picture_height, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Show show;
    prepare_show(show, gl);
    const PixelScale pixels;
    ParallelHelpers helpers;
    helpers.start(8);
    std::unique_ptr<Scene> made =
        scene_table[find_scene(stateful.name)].make(SceneResources{random, show.fonts(), pixels, helpers});
    Scene& scene = *made;
    random.seed_random(4711);
    random.crt_srand(815);
    scene.init();
    const float step = 1000.0f / 60.0f / stateful.window_ms;
    scene.advance(p0);  // the particles' first step is at the floor
    int frame = 0;
    for (auto _ : state) {
        // Two seconds of the scene, over and over: the progress stays in
        // the part of the window asked for.
        frame = frame % 120 + 1;
        one_frame(scene, way, p0 + step * float(frame), gl.width(), gl.height());
    }
    scene.release();
    show.release_resources();
    helpers.stop();
}
}  // namespace

#define WARM_UP_WAYS(name, scene, p0)                                                                            \
    BENCHMARK_CAPTURE(BM_warm_up_frame, name##_full, scene, p0, Way::full)->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(BM_warm_up_frame, name##_discard, scene, p0, Way::discard)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_warm_up_frame, name##_tiny, scene, p0, Way::tiny)->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(BM_warm_up_frame, name##_list, scene, p0, Way::list)->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(BM_warm_up_frame, name##_advance, scene, p0, Way::advance)->Unit(benchmark::kMillisecond)

WARM_UP_WAYS(echo_stack, echo, 0.5f);
WARM_UP_WAYS(streak_flow, flow, 0.5f);
WARM_UP_WAYS(streak_swarm, swarm, 0.5f);
WARM_UP_WAYS(fractals_q1, fractals, 0.125f);
WARM_UP_WAYS(fractals_q3, fractals, 0.625f);
