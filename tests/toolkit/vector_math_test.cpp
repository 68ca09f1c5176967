/*
 * Checks the small maths helpers: vectors, the 3 x 3 matrix and the ramp functions. Exact
 * comparison is used where the result must hit a bound or a whole number, float tolerance where
 * sines, cosines or square roots round.
 */
#include <gtest/gtest.h>

#include "toolkit/mat3.h"
#include "toolkit/ramps.h"
#include "toolkit/vec3.h"

TEST(Vec3, NormalizeZeroAndInPlace) {
    Vec3 zero;
    // A zero vector has no direction; it must come back as zero, not as a division by zero.
    const Vec3 r0 = zero.normalize();
    EXPECT_EQ(r0.x, 0.0f);
    EXPECT_EQ(r0.y, 0.0f);
    EXPECT_EQ(r0.z, 0.0f);

    Vec3 v(3, 0, 4);
    const Vec3 r = v.normalize();
    EXPECT_FLOAT_EQ(r.x, 0.6f);
    EXPECT_FLOAT_EQ(r.z, 0.8f);
    EXPECT_EQ(v.x, r.x);
    EXPECT_EQ(v.z, r.z);
}

TEST(Vec3, CrossAndLerp) {
    const Vec3 z = cross(Vec3(1, 0, 0), Vec3(0, 1, 0));
    EXPECT_EQ(z.z, 1.0f);
    const Vec3 y = cross(Vec3(0, 0, 1), Vec3(1, 0, 0));
    EXPECT_EQ(y.y, 1.0f);
    const Vec3 a(1, 2, 3), b(-4, 5, 9);
    EXPECT_EQ(lerp(a, b, 0).y, a.y);
    EXPECT_EQ(lerp(a, b, 1).z, b.z);
}

TEST(Mat3, DefaultIsZeroAndRotationIdentity) {
    Mat3 never_set;
    const Vec3 v = Vec3(1, 2, 3) * never_set;
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 0.0f);

    Mat3 m;
    m.set_rotation(0, 0, 0);
    // Entries 0, 4 and 8 are the diagonal.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.m[i], (i % 4 == 0) ? 1.0f : 0.0f) << i;
}

TEST(Mat3, RotationAboutZRows) {
    Mat3 m;
    m.set_rotation(0, 0, 0.5f);
    EXPECT_FLOAT_EQ(m.m[0], std::cos(0.5f));
    EXPECT_FLOAT_EQ(m.m[1], std::sin(0.5f));
    EXPECT_FLOAT_EQ(m.m[3], -std::sin(0.5f));
    EXPECT_FLOAT_EQ(m.m[8], 1.0f);
    Vec3 v(1, 0, 0);
    // Each row is multiplied with the vector, so y becomes m[3] = -sin(0.5), about -0.479.
    v *= m;  // turns by -gamma about z
    EXPECT_FLOAT_EQ(v.x, std::cos(0.5f));
    EXPECT_FLOAT_EQ(v.y, -std::sin(0.5f));
}

TEST(Ramps, SineHumpBoundsAndPlateau) {
    EXPECT_EQ(sine_hump(0.0f, 0, 1, 6), 0.0f);
    EXPECT_EQ(sine_hump(1.0f, 0, 1, 6), 0.0f);
    EXPECT_EQ(sine_hump(0.5f, 0, 1, 6), 1.0f);
    // These two points bracket the start of the plateau: 6 * sin(pi * x) is about 0.94 at 0.05 and
    // 1.12 at 0.06.
    EXPECT_LT(sine_hump(0.05f, 0, 1, 6), 1.0f);
    EXPECT_EQ(sine_hump(0.06f, 0, 1, 6), 1.0f);
    for (float x = -0.5f; x < 1.5f; x += 0.01f) {
        const float v = sine_hump(x, 0, 1, 3);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(linear_ramp(0.2f, 0.5f, 1.0f), 0.0f);
    EXPECT_EQ(linear_ramp(0.75f, 0.5f, 1.0f), 0.5f);
    EXPECT_EQ(linear_ramp(2.0f, 0.5f, 1.0f), 1.0f);
}
