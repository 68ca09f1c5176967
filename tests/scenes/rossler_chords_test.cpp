#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "scenes/rossler_chords.h"
#include "support/scene_fixture.h"
#include "support/scene_frame.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
bool same_points(std::span<const Vec3> a, const std::vector<Vec3>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

void expect_near(const Vec3& a, const Vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(RosslerStep, EulerStepOfTheRosslerSystem) {
    // The fixed point near the origin: x = (c - sqrt(c^2 - 4ab)) / 2, y = -x/a, z = x/a.
    const double x = (5.7 - std::sqrt(5.7 * 5.7 - 4 * 0.2 * 0.2)) / 2;
    const Vec3 fixed(float(x), float(-x / 0.2), float(x / 0.2));
    expect_near(rossler_step(fixed), fixed, 1e-7f);
    // From the trajectory's start: dt 0.02, a = b = 0.2, c = 5.7.
    const Vec3 first = rossler_step(Vec3(0.03f, 0.08f, 0.01f));
    EXPECT_NEAR(first.x, 0.03 - 0.02 * 0.09, 1e-8);
    EXPECT_NEAR(first.y, 0.08 + 0.02 * (0.03 + 0.2 * 0.08), 1e-8);
    EXPECT_NEAR(first.z, 0.01 + 0.02 * (0.2 + 0.01 * (0.03 - 5.7)), 1e-8);
}

// Two draws per dot and nothing else: 8000 draws of random_unit, none of
// crt_rand; the same seed gives the same curve and dots.
TEST(RosslerInit, DrawCountAndDeterminism) {
    ShowRandom random;
    PixelScale pixels;
    RosslerChords rossler{random, pixels};
    const std::uint32_t seed = 2024u;
    random.seed_random(seed);
    for (int i = 0; i < 2 * ROSSLER_DOTS; ++i) random.random_unit();
    const std::uint32_t expected = random.random_state();
    random.crt_srand(7);
    random.seed_random(seed);
    rossler.init();
    EXPECT_EQ(random.random_state(), expected);
    EXPECT_EQ(random.crt_rand_state(), 7u);
    ASSERT_EQ(rossler.curve_points().size(), static_cast<std::size_t>(ROSSLER_POINTS));
    ASSERT_EQ(rossler.sphere_dots().size(), static_cast<std::size_t>(ROSSLER_DOTS));
    const std::vector<Vec3> curve(rossler.curve_points().begin(), rossler.curve_points().end());
    const std::vector<Vec3> dots(rossler.sphere_dots().begin(), rossler.sphere_dots().end());
    rossler.release();
    EXPECT_TRUE(rossler.sphere_dots().empty());
    random.seed_random(seed);
    rossler.init();
    EXPECT_TRUE(same_points(rossler.curve_points(), curve));
    EXPECT_TRUE(same_points(rossler.sphere_dots(), dots));
    for (const Vec3& d : rossler.sphere_dots()) ASSERT_NEAR(d.length(), 5.0f, 1e-4f);
    rossler.release();
}

// The stored curve is the scaled trajectory without its starting point,
// inside the bounds of the scaled attractor.
TEST(RosslerInit, CurveIsTheScaledTrajectory) {
    ShowRandom random;
    PixelScale pixels;
    RosslerChords rossler{random, pixels};
    rossler.init();
    const std::span<const Vec3> curve = rossler.curve_points();
    const Vec3 first = rossler_step(Vec3(0.03f, 0.08f, 0.01f)) * 0.1f;
    EXPECT_EQ(curve[0].x, first.x);
    EXPECT_EQ(curve[0].y, first.y);
    EXPECT_EQ(curve[0].z, first.z);
    float lo = 0, hi = 0, lo_z = 1, hi_z = 0;
    for (const Vec3& v : curve) {
        lo = std::min({lo, v.x, v.y});
        hi = std::max({hi, v.x, v.y});
        lo_z = std::min(lo_z, v.z);
        hi_z = std::max(hi_z, v.z);
    }
    EXPECT_LT(lo, -0.8f);
    EXPECT_GT(lo, -1.4f);
    EXPECT_GT(hi, 0.8f);
    EXPECT_LT(hi, 1.5f);
    EXPECT_GE(lo_z, 0.0f);
    EXPECT_GT(hi_z, 1.5f);
    EXPECT_LT(hi_z, 3.5f);
    rossler.release();
}

// The riding eye moves 100 points along the trajectory from index 2480,
// interpolating between neighbours, and never wraps.
TEST(RosslerInit, RidingEyeFollowsTheStoredCurve) {
    ShowRandom random;
    PixelScale pixels;
    RosslerChords rossler{random, pixels};
    rossler.init();
    const std::span<const Vec3> curve = rossler.curve_points();
    expect_near(rossler.ride_eye(0.0f), curve[2480], 0.0f);
    expect_near(rossler.ride_eye(0.005f), lerp(curve[2480], curve[2481], 0.5f), 1e-4f);
    expect_near(rossler.ride_eye(0.5f), curve[2530], 1e-4f);
    expect_near(rossler.ride_eye(1.0f), curve[2580], 1e-4f);
    rossler.release();
    const Vec3 none = rossler.ride_eye(0.5f);  // no curve: the origin
    EXPECT_EQ(none.length(), 0.0f);
}

namespace {
using RosslerScene = SceneObjectFixture<RosslerChords>;
}  // namespace

// Grey chords and dots from the fixed camera, through
// the cross-dissolve and from the riding camera.
TEST_F(RosslerScene, ChordsFromBothCameras) {
    for (float p : {0.3f, 0.5f, 0.8f}) {
        const InkSummary s = draw_scene_frame(gl, scene, p);
        EXPECT_GT(s.non_white, 500) << p;
        EXPECT_GT(s.dark, 0) << p;
        EXPECT_EQ(s.coloured, 0) << p;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
