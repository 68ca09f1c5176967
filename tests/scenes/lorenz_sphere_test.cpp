#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "scenes/lorenz_sphere.h"
#include "support/scene_fixture.h"
#include "support/scene_frame.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
std::uint32_t state_after_draws(std::uint32_t seed, int draws) {
    ShowRandom random;
    random.seed_random(seed);
    for (int i = 0; i < draws; ++i) random.random_unit();
    return random.random_state();
}

bool same_points(std::span<const Vec3> a, const std::vector<Vec3>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}
}  // namespace

TEST(LorenzStep, EulerStepOfTheLorenzSystem) {
    const Vec3 origin = lorenz_step(Vec3());  // a fixed point of the flow
    EXPECT_EQ(origin.x, 0.0f);
    EXPECT_EQ(origin.y, 0.0f);
    EXPECT_EQ(origin.z, 0.0f);
    // The other fixed points: (+-sqrt(72), +-sqrt(72), 27).
    const float c = std::sqrt(72.0f);
    for (float sign : {1.0f, -1.0f}) {
        const Vec3 next = lorenz_step(Vec3(sign * c, sign * c, 27.0f));
        EXPECT_NEAR(next.x, sign * c, 1e-5f);
        EXPECT_NEAR(next.y, sign * c, 1e-5f);
        EXPECT_NEAR(next.z, 27.0f, 1e-5f);
    }
    // From the trajectory's start: dt 0.01, sigma 10, rho 28, beta 8/3.
    const Vec3 first = lorenz_step(Vec3(0.03f, 0.08f, 0.01f));
    EXPECT_NEAR(first.x, 0.03 + 0.1 * 0.05, 1e-8);
    EXPECT_NEAR(first.y, 0.08 + 0.01 * (0.03 * 27.99 - 0.08), 1e-8);
    EXPECT_NEAR(first.z, 0.01 + 0.01 * (0.03 * 0.08 - 8.0 / 3.0 * 0.01), 1e-8);
}

// Two draws per dot and nothing else: 8000 draws of random_unit, none of
// crt_rand; the same seed gives the same curve and dots.
TEST(LorenzInit, DrawCountAndDeterminism) {
    ShowRandom random;
    PixelScale pixels;
    LorenzSphere lorenz{random, pixels};
    const std::uint32_t seed = 123456789u;
    const std::uint32_t expected = state_after_draws(seed, 2 * LORENZ_DOTS);
    random.crt_srand(99);
    random.seed_random(seed);
    lorenz.init();
    EXPECT_EQ(random.random_state(), expected);
    EXPECT_EQ(random.crt_rand_state(), 99u);
    ASSERT_EQ(lorenz.curve_points().size(), static_cast<std::size_t>(LORENZ_POINTS));
    ASSERT_EQ(lorenz.sphere_dots().size(), static_cast<std::size_t>(LORENZ_DOTS));
    const std::vector<Vec3> curve(lorenz.curve_points().begin(), lorenz.curve_points().end());
    const std::vector<Vec3> dots(lorenz.sphere_dots().begin(), lorenz.sphere_dots().end());
    lorenz.release();
    EXPECT_TRUE(lorenz.curve_points().empty());
    random.seed_random(seed);
    lorenz.init();
    EXPECT_TRUE(same_points(lorenz.curve_points(), curve));
    EXPECT_TRUE(same_points(lorenz.sphere_dots(), dots));
    lorenz.release();
}

// The stored curve is the scaled trajectory without its starting point,
// inside the bounds of the scaled attractor.
TEST(LorenzInit, CurveIsTheScaledTrajectory) {
    ShowRandom random;
    PixelScale pixels;
    LorenzSphere lorenz{random, pixels};
    lorenz.init();
    const std::span<const Vec3> curve = lorenz.curve_points();
    const Vec3 first = lorenz_step(Vec3(0.03f, 0.08f, 0.01f)) * 0.1f;
    EXPECT_EQ(curve[0].x, first.x);
    EXPECT_EQ(curve[0].y, first.y);
    EXPECT_EQ(curve[0].z, first.z);
    float lo_x = 0, hi_x = 0, hi_z = 0, lo_z = 1;
    for (const Vec3& v : curve) {
        lo_x = std::min({lo_x, v.x, v.y});
        hi_x = std::max({hi_x, v.x, v.y});
        lo_z = std::min(lo_z, v.z);
        hi_z = std::max(hi_z, v.z);
    }
    EXPECT_LT(lo_x, -1.5f);
    EXPECT_GT(lo_x, -3.0f);
    EXPECT_GT(hi_x, 1.5f);
    EXPECT_LT(hi_x, 3.3f);
    EXPECT_GE(lo_z, 0.0f);
    EXPECT_GT(hi_z, 4.0f);
    EXPECT_LT(hi_z, 5.6f);
    lorenz.release();
}

// Dots continue random_unit where it stands: azimuth from the first draw,
// polar angle from the second, radius 5.
TEST(LorenzInit, DotsContinueTheSequence) {
    ShowRandom random;
    PixelScale pixels;
    LorenzSphere lorenz{random, pixels};
    random.seed_random(4004);
    const double u1 = random.random_unit();
    const double u2 = random.random_unit();
    const Vec3 expected = spherical_point(5.0f, static_cast<float>(u2 * 3.141592f), static_cast<float>(u1 * 6.283184f));
    random.seed_random(4004);
    lorenz.init();
    const Vec3 dot = lorenz.sphere_dots()[0];
    EXPECT_NEAR(dot.x, expected.x, 1e-5f);
    EXPECT_NEAR(dot.y, expected.y, 1e-5f);
    EXPECT_NEAR(dot.z, expected.z, 1e-5f);
    for (const Vec3& d : lorenz.sphere_dots()) ASSERT_NEAR(d.length(), 5.0f, 1e-4f);
    lorenz.release();
}

namespace {
using LorenzScene = SceneObjectFixture<LorenzSphere>;
}  // namespace

// In the middle of the window: black curve and grey dots.
TEST_F(LorenzScene, BlackCurveAndGreyDotsInTheMiddle) {
    const InkSummary early = draw_scene_frame(gl, scene, 0.2f);
    const InkSummary middle = draw_scene_frame(gl, scene, 0.6f);
    EXPECT_GT(middle.dark, 50);
    EXPECT_EQ(middle.coloured, 0);
    EXPECT_GT(middle.ink, early.ink);  // the curve draws itself
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
