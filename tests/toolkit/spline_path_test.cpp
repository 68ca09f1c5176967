/*
 * Tests a single Hermite segment, then the path that joins its key points with such curves. The
 * path parameter runs from 0 to 1 over the whole path, with the same share for each segment, so
 * the tests turn key numbers into parameters by dividing by the number of segments. End points are
 * compared exactly; inner keys and slopes get a tolerance.
 */
#include <gtest/gtest.h>

#include "toolkit/spline_path.h"

namespace {
void expect_vec_near(const Vec3& a, const Vec3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}
void expect_vec_eq(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
}
const Vec3 keys[] = {{0, 0, 0}, {1, 2, 0}, {3, 2, -1}, {4, -1, 2}, {2, 5, 1}};
constexpr int KEY_COUNT = 5;

void add_keys(SplinePath& path) {
    for (const Vec3& k : keys) path.add_point(k);
}
}  // namespace

TEST(HermiteSegment, EndsAndBasisSigns) {
    HermiteSegment s;
    expect_vec_eq(s.evaluate(0.5f), Vec3(), "zero when constructed");
    // The arguments are start point, start tangent, end tangent and end point.
    s.set({1, 2, 3}, {0, 0, 0}, {4, 0, 0}, {1, 2, 3});
    expect_vec_eq(s.evaluate(0.0f), Vec3(1, 2, 3), "t = 0");
    expect_vec_eq(s.evaluate(1.0f), Vec3(1, 2, 3), "t = 1");
    // Start and end coincide; a positive end tangent pulls the middle back.
    EXPECT_LT(s.evaluate(0.5f).x, 1.0f);
    // The end tangent is weighted by t^3 - t^2, which is -0.125 at t = 0.5, so x = 1 - 4 * 0.125 =
    // 0.5.
    EXPECT_FLOAT_EQ(s.evaluate(0.5f).x, 1.0f + 4.0f * (0.125f - 0.25f));
}

TEST(SplinePath, OnePointYieldsThatPointEverywhere) {
    SplinePath path;
    path.add_point({3, -2, 7});
    EXPECT_EQ(path.count(), 1);
    for (float x : {0.0f, 0.3f, 1.0f, 1.5f}) expect_vec_eq(path.evaluate(x), Vec3(3, -2, 7), "x");
}

TEST(SplinePath, EmptyPathYieldsOrigin) {
    SplinePath path;
    expect_vec_eq(path.evaluate(0.5f), Vec3(), "empty");
}

TEST(SplinePath, PassesThroughKeyPointsAndEndsOnTheLast) {
    SplinePath path;
    add_keys(path);
    EXPECT_EQ(path.count(), KEY_COUNT);
    expect_vec_eq(path.evaluate(0.0f), keys[0], "x = 0");
    expect_vec_eq(path.evaluate(1.0f), keys[KEY_COUNT - 1], "x = 1");
    expect_vec_eq(path.evaluate(2.0f), keys[KEY_COUNT - 1], "x = 2");
    // Five keys make four segments, so key 1 sits at 0.25 and key 3 at 0.75.
    for (int k = 1; k < KEY_COUNT - 1; ++k)
        expect_vec_near(path.evaluate(float(k) / (KEY_COUNT - 1)), keys[k], 1e-5f, "key point");
}

// The tangent at key k is the forward difference P(k+1) - P(k) from both
// sides (per unit of segment parameter); at the last key it is zero.
TEST(SplinePath, TangentIsTheForwardDifferenceFromBothSides) {
    SplinePath path;
    add_keys(path);
    const int n = KEY_COUNT - 1;
    const float h = 1e-4f;
    for (int k = 1; k < n; ++k) {
        const float xk = float(k) / n;
        const Vec3 at = path.evaluate(xk);
        // A step of h in x is h * n of segment parameter, here 4e-4; dividing by that gives the
        // slope in the same units as the key difference.
        const Vec3 after = (path.evaluate(xk + h) - at) * (1.0f / (h * n));
        const Vec3 before = (at - path.evaluate(xk - h)) * (1.0f / (h * n));
        const Vec3 expected = keys[k + 1] - keys[k];
        expect_vec_near(after, expected, 0.01f, "right side");
        expect_vec_near(before, expected, 0.01f, "left side");
    }
    const Vec3 end = path.evaluate(1.0f);
    const Vec3 left = (end - path.evaluate(1.0f - h)) * (1.0f / (h * n));
    expect_vec_near(left, Vec3(), 0.01f, "zero tangent at the last key");
}

TEST(SplinePath, FourEqualFirstPointsHoldStillThenSwingBack) {
    SplinePath path;
    const Vec3 start(1, 1, 1);
    for (int k = 0; k < 4; ++k) path.add_point(start);
    path.add_point({5, 1, 1});
    path.add_point({6, 2, 1});
    const int n = path.count() - 1;
    for (int step = 0; step <= 20; ++step) {
        // Six keys give n = 5, so x runs from 0 to 0.4, the first two segments. Their end points
        // and tangents all agree, so the curve stands still.
        const float x = (2.0f / n) * step / 20.0f;
        expect_vec_near(path.evaluate(x), start, 1e-6f, "pause on the repeated point");
    }
    // The third segment starts on the repeated point and ends with a
    // non-zero tangent, so it first moves away from it, backwards.
    EXPECT_LT(path.evaluate(2.5f / n).x, start.x);
    // Key 3 is the last copy of the start point; its tangent (4, 0, 0) pulled x down to about 0.5
    // halfway through the segment before.
    expect_vec_near(path.evaluate(3.0f / n), start, 1e-6f, "fourth key");
}
