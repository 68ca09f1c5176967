#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "scenes/echo_stack.h"
#include "support/scene_fixture.h"
#include "support/scene_frame.h"
#include "toolkit/random.h"

namespace {
std::vector<float> field_of(void (*add)(float, float, float*), float p, float w) {
    std::vector<float> f(ECHO_FIELD_SIZE, 0.0f);
    add(p, w, f.data());
    return f;
}

using EchoStackScene = SceneObjectFixture<EchoStack>;
}  // namespace

// The initialiser takes nothing from either generator and leaves 16 zero fields.
TEST(EchoStackInit, NoRandomDrawsAndZeroFields) {
    ShowRandom random;
    random.seed_random(777);
    random.crt_srand(555);
    const std::uint32_t unit_before = random.random_state(), crt_before = random.crt_rand_state();
    EchoStack echo;
    echo.init();
    EXPECT_EQ(random.random_state(), unit_before);
    EXPECT_EQ(random.crt_rand_state(), crt_before);
    for (int k = 0; k < ECHO_LAYERS; ++k) {
        const float* f = echo.field(k);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(std::all_of(f, f + ECHO_FIELD_SIZE, [](float v) { return v == 0.0f; })) << k;
    }
    EXPECT_EQ(echo.field(ECHO_LAYERS), nullptr);
    echo.release();
    EXPECT_EQ(echo.field(0), nullptr);
}

// Below the weight threshold a generator adds nothing; above it the added
// values stay in the ranges the patterns allow.
TEST(EchoStackFields, WeightsAndRanges) {
    for (auto add : {add_plasma_field, add_ripple_field}) {
        const std::vector<float> none = field_of(add, 0.3f, 0.0009f);
        EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](float v) { return v == 0.0f; }));
    }
    for (float p : {0.0f, 0.17f, 0.5f, 0.83f, 1.0f}) {
        for (float w : {0.25f, 1.0f}) {
            const std::vector<float> plasma = field_of(add_plasma_field, p, w);
            const std::vector<float> ripple = field_of(add_ripple_field, p, w);
            const auto [pmin, pmax] = std::minmax_element(plasma.begin(), plasma.end());
            const auto [rmin, rmax] = std::minmax_element(ripple.begin(), ripple.end());
            EXPECT_GE(*pmin, -0.125f * w - 1e-6f) << p;
            EXPECT_LE(*pmax, 0.625f * w + 1e-6f) << p;
            EXPECT_GE(*rmin, -1e-6f) << p;
            EXPECT_LE(*rmax, w + 1e-6f) << p;
            EXPECT_LT(*pmin, *pmax);  // a pattern, not a constant
            EXPECT_LT(*rmin, *rmax);
        }
    }
}

// Each frame rewrites the slot the counter points at with the mix of the
// two patterns for that progress, then advances the counter by one.
TEST_F(EchoStackScene, FrameWritesOneSlotWithTheCrossfade) {
    struct Case {
        float p, plasma_w, ripple_w;
    };
    for (const Case c : {Case{0.2f, 1.0f, 0.0f}, Case{0.5f, 0.5f, 0.5f}, Case{0.8f, 0.0f, 1.0f}}) {
        const std::int32_t before = scene.frame_counter();
        draw_scene_frame(gl, scene, c.p);
        EXPECT_EQ(scene.frame_counter(), before + 1);
        std::vector<float> expected = field_of(add_plasma_field, c.p, c.plasma_w);
        add_ripple_field(c.p, c.ripple_w, expected.data());
        const float* written = scene.field(before % ECHO_LAYERS);
        for (int i = 0; i < ECHO_FIELD_SIZE; ++i) ASSERT_NEAR(written[i], expected[i], 1e-6f) << c.p << " " << i;
    }
}

// At both ends of the window every layer is transparent (the scene table
// test sees them white), though the history still advances.
TEST_F(EchoStackScene, HistoryAdvancesAtBothEnds) {
    for (int frame = 0; frame < 3; ++frame) draw_scene_frame(gl, scene, 0.45f);
    const std::int32_t before = scene.frame_counter();
    draw_scene_frame(gl, scene, 0.0f);
    draw_scene_frame(gl, scene, 1.0f);
    EXPECT_EQ(scene.frame_counter(), before + 2);
}

// From zeroed fields, each of the first 16 frames adds one visible layer of
// black squares; after that the stack of a still field stops changing.
TEST_F(EchoStackScene, EchoBuildsUpOverSixteenFrames) {
    std::vector<InkSummary> frames;
    for (int frame = 0; frame < ECHO_LAYERS + 2; ++frame) frames.push_back(draw_scene_frame(gl, scene, 0.3f));
    EXPECT_GT(frames[0].non_white, 0);
    EXPECT_EQ(frames[0].dark, 0);  // one layer alone is at most 0.3875 opaque
    EXPECT_GT(frames[ECHO_LAYERS - 1].dark, 0);
    for (int f = 1; f < ECHO_LAYERS; ++f) EXPECT_GT(frames[f].ink, frames[f - 1].ink) << f;
    EXPECT_EQ(frames[ECHO_LAYERS].ink, frames[ECHO_LAYERS - 1].ink);
    EXPECT_EQ(frames[ECHO_LAYERS + 1].ink, frames[ECHO_LAYERS - 1].ink);
    for (const InkSummary& s : frames) EXPECT_EQ(s.coloured, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
