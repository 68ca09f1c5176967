// What the renderer alone takes for the primitives of the heavy scenes, in
// the show's 1024 x 768 picture: the vertices and colours of one frame are
// made once, then each iteration hands the same primitives to GL, with the
// scene's drawing state, in one of three ways:
//   immediate  glBegin / glColor / glVertex / glEnd, as the scenes draw;
//   arrays     glVertexPointer / glColorPointer / glDrawArrays (GL 1.1);
//   list       a display list compiled once and called;
//   short      the same arrays in draws of 128 vertices (as PointBatch
//              draws the points), each one draw of the driver.
// No scene arithmetic runs per iteration, so a scene's frame in
// scene_windows_bench.cpp minus this is what the scene itself adds.
//   echo stack  16 layers of 55 x 55 quads of one field, 193,600 vertices;
//   trees       the segments of every tree shown at 60 % of the window;
//   fractals    50,000 two-pixel smooth points of the similarity fractal.
#include <GL/gl.h>
#include <GL/glu.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "scenes/echo_stack.h"
#include "scenes/fractals.h"
#include "scenes/trees.h"
#include "support/scene_frame.h"
#include "toolkit/ramps.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
enum class Way { immediate, arrays, list, short_arrays };

// One batch of primitives: positions (3 floats) and colours (4 floats).
struct Batch {
    GLenum mode = GL_POINTS;
    std::vector<float> positions, colours;
    void add(const Vec3& v, float r, float g, float b, float a) {
        positions.insert(positions.end(), {v.x, v.y, v.z});
        colours.insert(colours.end(), {r, g, b, a});
    }
    int count() const { return int(positions.size() / 3); }
};

void submit(const Batch& batch, Way way) {
    switch (way) {
    case Way::immediate:
        glBegin(batch.mode);
        for (int v = 0; v < batch.count(); ++v) {
            glColor4fv(&batch.colours[4 * v]);
            glVertex3fv(&batch.positions[3 * v]);
        }
        glEnd();
        break;
    case Way::arrays:
    case Way::short_arrays: {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, batch.positions.data());
        glColorPointer(4, GL_FLOAT, 0, batch.colours.data());
        // 128 is a whole number of points, lines and quads.
        const int per_draw = way == Way::arrays ? batch.count() : 128;
        for (int first = 0; first < batch.count(); first += per_draw)
            glDrawArrays(batch.mode, first, std::min(per_draw, batch.count() - first));
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        break;
    }
    case Way::list: break;  // compiled by run()
    }
}

struct Workload {
    std::vector<Batch> batches;
    void (*set_state)();
};

void run(benchmark::State& state, const Workload& work, Way way) {
    OffscreenGL gl;
    std::string error;
    if (!gl.create(1024, 768, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GLuint list = 0;
    if (way == Way::list) {
        list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        for (const Batch& batch : work.batches) submit(batch, Way::immediate);
        glEndList();
    }
    long vertices = 0;
    for (const Batch& batch : work.batches) vertices += batch.count();
    for (auto _ : state) {
        begin_scene_frame(gl);
        work.set_state();
        if (way == Way::list)
            glCallList(list);
        else
            for (const Batch& batch : work.batches) submit(batch, way);
        glFinish();
    }
    if (list) glDeleteLists(list, 1);
    state.counters["vertices"] = double(vertices);
}

// --- echo stack at p = 0.5 ---
void echo_state() {
    glLoadIdentity();
    gluLookAt(0, 0, static_cast<float>(70.0f * std::cos(18.0f * 0.5) - 160.0f), 0, 0, 0, 0, 1, 0);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glRotatef(32.0f, 0.1f, 0.13f, 0.7f);
}

Workload echo_workload() {
    std::vector<float> field(ECHO_FIELD_SIZE, 0.0f);
    add_plasma_field(0.5f, 0.5f, field.data());
    add_ripple_field(0.5f, 0.5f, field.data());
    Batch batch;
    batch.mode = GL_QUADS;
    for (int k = 0; k < ECHO_LAYERS; ++k) {
        const float alpha = static_cast<float>(0.2f * (1.0 + k * 0.0625));
        for (int i = 0; i < ECHO_GRID; ++i)
            for (int j = 0; j < ECHO_GRID; ++j) {
                const Vec3 centre(90.0f * (j / 55.0f - 0.5f), 90.0f * (i / 55.0f - 0.5f), 15.0f * k);
                const float h = 1.5f * field[i * ECHO_GRID + j];
                for (const Vec3& offset : {Vec3(-h, -h, 0), Vec3(h, -h, 0), Vec3(h, h, 0), Vec3(-h, h, 0)})
                    batch.add(centre + offset, 0, 0, 0, alpha);
            }
    }
    return Workload{{batch}, echo_state};
}

// --- trees at p = 0.6: every tree whose window contains it, all levels ---
constexpr float trees_p = 0.6f;
void trees_state() {
    glLoadIdentity();
    gluLookAt(0, 0, -20.0 - 25.0 * trees_p * trees_p, 0, 0, 0, 0, 1, 0);
    glRotatef(150.0f * trees_p, 0.5f, 0.9f, 0.4f);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    const GLfloat white[4] = {1, 1, 1, 1};
    glFogfv(GL_FOG_COLOR, white);
    glFogf(GL_FOG_START, 20);
    glFogf(GL_FOG_END, 45);
    glEnable(GL_FOG);
    glLineWidth(3);
}

Workload trees_workload() {
    ShowRandom random;
    PixelScale pixels;
    BranchingTrees trees{random, pixels};
    random.seed_random(93186752u);
    trees.init();
    Workload work{{}, trees_state};
    for (int t = 0; t < BRANCH_TREE_COUNT; ++t) {
        const BranchTree& tree = *trees.tree(t);
        if (trees_p < tree.start || trees_p > tree.end) continue;
        Batch batch;
        batch.mode = GL_LINES;
        for (const BranchSegment& s : tree.segments) {
            const float alpha = 0.7f * float(7 - s.depth) / 6.0f;
            batch.add(s.start, 0, 0, 0, alpha);
            batch.add(s.end, 0, 0, 0, alpha);
        }
        work.batches.push_back(std::move(batch));
    }
    trees.release();
    return work;
}

// --- the similarity fractal at q = 0.5 ---
void fractal_state() {
    glLoadIdentity();
    glTranslatef(0, 0, -8);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glRotatef(3.75f, 1, 1, 0.3f);
    glRotatef(20.0f, 0, 0, 1);
    glPointSize(2);
}

Workload fractal_workload() {
    Batch batch;
    batch.mode = GL_POINTS;
    const float alpha = sine_hump(0.5f, 0, 1, 3);
    ShowRandom random;
    PixelScale pixels;
    similarity_fractal_points(random, 0.5f,
                              FractalSink{[](void* b, double x, double y) {
                                              static_cast<Batch*>(b)->add(Vec3(float(x), float(y), 0), 0, 0, 0, 1);
                                          },
                                          &batch});
    for (std::size_t v = 3; v < batch.colours.size(); v += 4) batch.colours[v] = alpha;
    return Workload{{batch}, fractal_state};
}

const Workload& workload(int which) {
    static const Workload echo = echo_workload(), trees = trees_workload(), fractals = fractal_workload();
    return which == 0 ? echo : which == 1 ? trees : fractals;
}

void BM_renderer_limit(benchmark::State& state, int which, Way way) { run(state, workload(which), way); }

const bool registered = [] {
    const char* scenes[] = {"echo_stack", "trees", "fractals"};
    const char* ways[] = {"immediate", "arrays", "list", "short"};
    for (int s = 0; s < 3; ++s)
        for (int w = 0; w < 4; ++w)
            benchmark::RegisterBenchmark((std::string("BM_renderer_limit/") + scenes[s] + "/" + ways[w]).c_str(),
                                         BM_renderer_limit, s, Way(w))
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();
}  // namespace
