#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/echo_stack.h"
#include "scenes/fractals.h"
#include "scenes/streak_flow.h"
#include "scenes/streak_swarm.h"
#include "shell/scene_table.h"
#include "support/scene_frame.h"
#include "toolkit/parallel_range.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

// A scene that carries state from frame to frame can skip the drawing of a
// frame and only advance its state: the frames drawn afterwards must be the
// very same pixels, with both random generators where drawing would have
// left them.
namespace {
// The scenes of the show's table that carry state from frame to frame.
const char* const stateful_scenes[] = {"echo stack", "streak flow", "streak swarm", "fractals"};

// The stateful scenes draw no text.
std::unique_ptr<Scene> make_scene(const char* name, ShowRandom& random, ParallelHelpers& helpers) {
    static const Fonts no_fonts;
    static const PixelScale pixels;
    const int row = find_scene(name);
    return row < 0 ? nullptr : scene_table[row].make(SceneResources{random, no_fonts, pixels, helpers});
}

// Progress values that make particles die and be born (large steps), a
// jump so long that newborns die within the same pass, drawn frames
// between stepped ones, and each quarter of the fractals.
const std::vector<float> progress_steps = [] {
    std::vector<float> p = {0.001f};
    for (int i = 1; i <= 30; ++i) p.push_back(0.001f + 0.011f * float(i));
    p.insert(p.end(), {0.6f, 0.61f, 0.85f});
    for (int i = 1; i <= 10; ++i) p.push_back(0.85f + 0.003f * float(i));
    return p;
}();

struct Outcome {
    std::vector<std::vector<std::uint8_t>> frames;  // the frames drawn
    std::uint32_t unit_state, crt_state;
};

// From the same start, every frame of progress_steps: drawn when draw(i)
// says so, else only advanced. The first frame's step is at the floor
// whatever the progress before it, so every run starts alike.
template <typename Draw>
Outcome run_frames(OffscreenGL& gl, ParallelHelpers& helpers, const char* name, Draw draw) {
    ShowRandom random;
    std::unique_ptr<Scene> scene = make_scene(name, random, helpers);
    random.seed_random(4711);
    random.crt_srand(815);
    scene->init();
    Outcome out;
    for (std::size_t i = 0; i < progress_steps.size(); ++i) {
        if (draw(i)) {
            out.frames.push_back(draw_scene_pixels(gl, *scene, progress_steps[i]));
        } else {
            scene->advance(progress_steps[i]);
        }
    }
    out.unit_state = random.random_state();
    out.crt_state = random.crt_rand_state();
    scene->release();
    return out;
}

class SceneAdvance : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(96, 72, &error)) << error;
        prepare_show(show, gl);
    }
    OffscreenGL gl;
    Show show;
};
}  // namespace

// Three helper threads share the particles' steps, as in a capture.
TEST_F(SceneAdvance, LeavesTheStateDrawingWouldLeave) {
    const auto drawn = [](std::size_t i) { return i == 10 || i == 32 || i >= 40; };
    ParallelHelpers helpers;
    helpers.start(3);
    for (const char* name : stateful_scenes) {
        ShowRandom random;
        ASSERT_NE(make_scene(name, random, helpers), nullptr) << name;
        const Outcome every = run_frames(gl, helpers, name, [](std::size_t) { return true; });
        const Outcome some = run_frames(gl, helpers, name, drawn);
        std::vector<std::vector<std::uint8_t>> expected;
        int marked = 0;
        for (std::size_t i = 0; i < every.frames.size(); ++i) {
            if (drawn(i)) expected.push_back(every.frames[i]);
            marked += all_white(every.frames[i]) ? 0 : 1;
        }
        EXPECT_GT(marked, 10) << name << ": blank frames would prove nothing";
        ASSERT_EQ(some.frames.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(some.frames[i] == expected[i]) << name << ", drawn frame " << i;
        EXPECT_EQ(some.unit_state, every.unit_state) << name;
        EXPECT_EQ(some.crt_state, every.crt_state) << name;
    }
    helpers.stop();
}

// The particle clouds keep their numbers while only stepped.
TEST_F(SceneAdvance, ParticleCountsStayWhileStepped) {
    ShowRandom random;
    PixelScale pixels;
    random.seed_random(9);
    ParallelHelpers helpers;  // none started: the steps run on this thread
    StreakFlow flow{random, pixels, helpers};
    StreakSwarm swarm{random, pixels, helpers};
    flow.init();
    swarm.init();
    for (float p : {0.001f, 0.2f, 0.5f}) {
        flow.advance(p);
        swarm.advance(p);
    }
    EXPECT_EQ(flow.particle_count(), 10000);
    EXPECT_EQ(swarm.particle_count(), 8000);
    flow.release();
    swarm.release();
}

// The echo stack shows a frame's field only in the next ECHO_LAYERS frames
// it draws, so a frame at least that many frames before the next drawn one
// is passed over: the history only moves on. The drawn frames come after a
// long span (most of it passed over), a span with one frame passed over,
// one too short for any, and a middling one; they are the pixels of
// drawing every frame.
TEST_F(SceneAdvance, EchoFramesNoDrawnFrameShowsArePassedOver) {
    const int row = find_scene("echo stack");
    ASSERT_GE(row, 0);
    const int forgotten_after = scene_table[row].forgotten_after;
    ASSERT_EQ(forgotten_after, ECHO_LAYERS);
    const std::vector<int> drawn = {40, 57, 62, 90};
    // Through the plasma, the crossfade and the ripples, with a full fade.
    const auto progress = [](int i) { return 0.1f + 0.009f * float(i); };
    const auto run = [&](bool pass_over, int* passed) {
        EchoStack echo;
        echo.init();
        std::vector<std::vector<std::uint8_t>> frames;
        std::size_t next = 0;
        for (int i = 0; i <= drawn.back(); ++i) {
            if (i == drawn[next]) {
                frames.push_back(draw_scene_pixels(gl, echo, progress(i)));
                ++next;
            } else if (pass_over && drawn[next] - i >= forgotten_after) {
                echo.pass_over();
                ++*passed;
            } else {
                echo.advance(progress(i));
            }
        }
        EXPECT_EQ(echo.frame_counter(), drawn.back() + 1);
        echo.release();
        return frames;
    };
    int passed = 0;
    const auto every = run(false, &passed);
    const auto some = run(true, &passed);
    EXPECT_EQ(passed, 25 + 1 + 0 + 12);
    ASSERT_EQ(some.size(), every.size());
    for (std::size_t k = 0; k < every.size(); ++k) {
        EXPECT_FALSE(all_white(every[k])) << "drawn frame " << k;
        EXPECT_TRUE(some[k] == every[k]) << "drawn frame " << k;
    }
}
