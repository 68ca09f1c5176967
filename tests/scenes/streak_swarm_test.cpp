/*
 * Checks the streak swarm scene: how its velocity field changes over the window, how many random
 * draws its set-up takes, and what it draws at the start, middle and end. The fixture makes a new
 * GL context and swarm per test. Seeding comes before init, since init draws from the same
 * generator.
 */
#include <gtest/gtest.h>

#include "scenes/streak_swarm.h"
#include "support/scene_frame.h"
#include "toolkit/parallel_range.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

// Radial outflow at the start; from a quarter of the window on, only the
// bounded swirl (length 5) and wave (each component within 2) parts remain.
TEST(StreakSwarmVelocity, RadialPartGoneAfterAQuarter) {
    const Vec3 far(60, -80, 45);
    const Vec3 start = streak_swarm_velocity(Vec3(3, 0, 4), 0.0f);
    EXPECT_FLOAT_EQ(start.x, 0.75f);
    EXPECT_FLOAT_EQ(start.z, 1.0f);
    // far is about 109.7 long, so a radial part still at work shows up well above the bound used
    // below.
    EXPECT_GT(streak_swarm_velocity(far, 0.2f).length(), 50.0f);
    // The swirl adds at most 5 and the wave at most 2 * sqrt(3), about 3.4641, rounded up here.
    for (float p : {0.25f, 0.4f, 0.8f, 1.0f}) EXPECT_LE(streak_swarm_velocity(far, p).length(), 5.0f + 3.4642f) << p;
}

class StreakSwarmScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(160, 120, &error)) << error;
        prepare_show(show, gl);
    }
    void TearDown() override { swarm.release(); }
    ShowRandom random;
    PixelScale pixels;
    ParallelHelpers helpers;
    StreakSwarm swarm{random, pixels, helpers};
    OffscreenGL gl;
    Show show;
};

TEST_F(StreakSwarmScene, InitialiserDrawCount) {
    random.seed_random(31337);
    // 8000 particles at four draws each.
    for (int i = 0; i < 32000; ++i) random.random_unit();
    const std::uint32_t expected = random.random_state();
    random.seed_random(31337);
    swarm.init();
    EXPECT_EQ(random.random_state(), expected);
    EXPECT_EQ(swarm.particle_count(), 8000);
}

TEST_F(StreakSwarmScene, RedStreaksInTheMiddleWhiteAtTheEnds) {
    random.seed_random(5);
    swarm.init();
    EXPECT_TRUE(all_white(draw_scene_pixels(gl, swarm, 0.0f)));
    PixelCount middle;
    // Twelve frames, from 0.47 to about 0.4799; only the last one's counts are kept.
    for (float p = 0.47f; p < 0.48f; p += 0.0009f) middle = count_pixels(draw_scene_pixels(gl, swarm, p));
    EXPECT_GT(middle.red, 200);
    EXPECT_EQ(middle.dark, 0);
    EXPECT_TRUE(all_white(draw_scene_pixels(gl, swarm, 1.0f)));
    EXPECT_EQ(swarm.particle_count(), 8000);
}
