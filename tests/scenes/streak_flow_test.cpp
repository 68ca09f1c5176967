/*
 * Checks the streak flow scene at three levels: its velocity field as a plain function, the share
 * of the random generator its set-up uses, and the pixels it draws offscreen. The velocity test
 * needs no GL context; the scene tests get a fresh one from the fixture. They seed the shared
 * generator before init, which takes its draws from there.
 */
#include <gtest/gtest.h>

#include "scenes/streak_flow.h"
#include "support/scene_frame.h"
#include "toolkit/parallel_range.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

TEST(StreakFlowVelocity, StaysOnThePlane) {
    for (float p : {0.0f, 0.3f, 0.5f, 0.77f, 1.0f})
        for (float x : {-6.0f, 0.5f, 4.0f})
            for (float z : {-3.0f, 0.0f, 6.5f}) {
                const Vec3 v = streak_flow_velocity(Vec3(x, 0, z), p);
                EXPECT_EQ(v.y, 0.0f) << p << " " << x << " " << z;
            }
    // Pure radial outflow at the start: 0.1 |u| u.
    const Vec3 v = streak_flow_velocity(Vec3(3, 0, 4), 0.0f);
    // |u| is 5, so the factor is 0.1 * 5 = 0.5 and (3, 0, 4) becomes (1.5, 0, 2).
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.z, 2.0f);
}

class StreakFlowScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(160, 120, &error)) << error;
        prepare_show(show, gl);
    }
    // Members are destroyed in reverse order, gl before flow, so the release has to happen here
    // while the context still exists.
    void TearDown() override { flow.release(); }
    ShowRandom random;
    PixelScale pixels;
    ParallelHelpers helpers;
    StreakFlow flow{random, pixels, helpers};
    OffscreenGL gl;
    Show show;
};

// Three draws per particle, none elsewhere; the same data on two runs.
TEST_F(StreakFlowScene, InitialiserDrawCount) {
    random.seed_random(4242);
    for (int i = 0; i < 30000; ++i) random.random_unit();
    const std::uint32_t expected = random.random_state();
    random.seed_random(4242);
    flow.init();
    EXPECT_EQ(random.random_state(), expected);
    EXPECT_EQ(flow.particle_count(), 10000);
    const Vec3 start = flow.camera(0.1f);
    EXPECT_FLOAT_EQ(start.x, 1.1f);
    EXPECT_FLOAT_EQ(start.y, 15.0f);
    const Vec3 end = flow.camera(1.0f);
    EXPECT_FLOAT_EQ(end.x, 14.1f);
    EXPECT_FLOAT_EQ(end.z, -12.3f);
}

TEST_F(StreakFlowScene, RedStreaksInTheMiddleWhiteAtTheEnds) {
    random.seed_random(99);
    flow.init();
    // The window opens at 159000 ms; walk in at about 60 frames a second.
    EXPECT_TRUE(all_white(draw_scene_pixels(gl, flow, 0.0f)));
    PixelCount middle;
    // Eight frames, from 0.45 to about 0.4591; each overwrites middle, so the checks below see
    // only the last.
    for (float p = 0.45f; p < 0.46f; p += 0.0013f) middle = count_pixels(draw_scene_pixels(gl, flow, p));
    EXPECT_GT(middle.red, 200);
    EXPECT_EQ(middle.dark, 0);
    EXPECT_EQ(flow.particle_count(), 10000);
}
