#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "scenes/newton_grid.h"
#include "support/scene_fixture.h"
#include "support/scene_frame.h"
#include "toolkit/random.h"

TEST(NewtonComplex, ProductAndGuardedQuotient) {
    const Complex a(1, 2), b(3, 4);
    const Complex ab = a * b;
    EXPECT_FLOAT_EQ(ab.re, -5.0f);
    EXPECT_FLOAT_EQ(ab.im, 10.0f);
    const Complex q = a / b;  // (11 + 2i) / 25
    EXPECT_FLOAT_EQ(q.re, 0.44f);
    EXPECT_FLOAT_EQ(q.im, 0.08f);
    // A divisor whose squared magnitude is below 0.00001 gives the far point.
    for (const Complex tiny : {Complex(0, 0), Complex(0.002f, 0.001f), Complex(-0.002f, 0.0f)}) {
        const Complex far = a / tiny;
        EXPECT_EQ(far.re, 1000000.0f);
        EXPECT_EQ(far.im, 1000000.0f);
    }
    const Complex just_above = a / Complex(0.0032f, 0.0f);  // n = 1.024e-5
    EXPECT_NEAR(just_above.re, 312.5f, 0.01f);
}

TEST(NewtonComplex, AngleOfTheRatio) {
    struct Case {
        Complex z;
        float angle;
    };
    for (const Case c :
         {Case{Complex(1, 1), 0.7853982f}, Case{Complex(-1, 1), -0.7853982f}, Case{Complex(0, 2), 1.5707964f},
          Case{Complex(0, -2), -1.5707964f}, Case{Complex(3, 0), 0.0f}, Case{Complex(0, 0), 0.0f}})
        EXPECT_FLOAT_EQ(c.z.angle_value(), c.angle) << c.z.re << " " << c.z.im;
}

// The quarter is chosen by "at most" comparisons; each quarter's parameter
// runs over its own range.
TEST(NewtonMaps, QuartersAndParameters) {
    struct Case {
        float p;
        int quarter;
        float s;
    };
    for (const Case c : {Case{0.0f, 0, 0.0f}, Case{0.25f, 0, 1.0f}, Case{0.2500001f, 1, -0.75f}, Case{0.5f, 1, 1.0f},
                         Case{0.75f, 2, 0.5f}, Case{0.7500001f, 3, 0.7500001f}, Case{1.0f, 3, 1.0f}}) {
        EXPECT_EQ(newton_quarter(c.p), c.quarter) << c.p;
        EXPECT_NEAR(newton_parameter(c.quarter, c.p), c.s, 1e-5f) << c.p;
    }
    EXPECT_NEAR(newton_parameter(2, 0.5000001f), -0.25f, 1e-5f);
}

// A root of each quarter's N is a fixed point of its step (D is not zero
// there); the roots check the coefficients each map forms from s.
TEST(NewtonMaps, RootsAreFixedPoints) {
    struct Case {
        int quarter;
        float s;
        float root;
    };
    for (const Case c : {Case{0, 0.05f, -0.3501948f},     // -2z^4 + z^3 + z^2 - 2z - 0.75
                         Case{0, 0.0f, 0.0f},             // the start cell at p = 0 stays put
                         Case{1, 1.0f, 0.62996052f},      // 4z^3 - 1
                         Case{2, 0.2f, 0.81917251f},      // z^4 + z^3 - 1
                         Case{3, 0.0f, -2.17455941f}}) {  // z^3 + 2z^2 + z + 3
        const Complex next = newton_step(c.quarter, Complex(c.root, 0.0f), c.s);
        EXPECT_NEAR(next.re, c.root, 2e-5f) << c.quarter;
        EXPECT_NEAR(next.im, 0.0f, 1e-6f) << c.quarter;
        // Away from the root the step does move.
        const Complex moved = newton_step(c.quarter, Complex(c.root + 0.1f, 0.05f), c.s);
        EXPECT_GT(std::abs(moved.re - (c.root + 0.1f)) + std::abs(moved.im - 0.05f), 1e-3f) << c.quarter;
    }
}

// In the second and third quarters D(0) = 0 and N(0) = -1: the guarded
// quotient throws z = 0 to the far point and the iteration goes on from there.
TEST(NewtonMaps, ZeroDivisorJumpsFar) {
    for (int quarter : {1, 2}) {
        const Complex z = newton_step(quarter, Complex(0, 0), 0.3f);
        EXPECT_EQ(z.re, -1000000.0f) << quarter;
        EXPECT_EQ(z.im, -1000000.0f) << quarter;
        const float v = newton_cell_value(quarter, Complex(0, 0), 0.3f);
        EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_EQ(newton_cell_value(0, Complex(0, 0), 0.0f), 0.0f);  // 0/0 at p = 0
}

// Late in the third quarter D barely exceeds 3z^2 far out, so the far point
// grows quadratically until both parts overflow; the cell still gets a
// finite value (that of an undefined angle) rather than a NaN square.
TEST(NewtonMaps, OverflowingIterateGivesFiniteCell) {
    const float s = newton_parameter(2, 0.74f);
    Complex z(0, 0);
    for (int step = 0; step < NEWTON_STEPS; ++step) z = newton_step(2, z, s);
    EXPECT_TRUE(std::isinf(z.re) && std::isinf(z.im));
    EXPECT_EQ(newton_cell_value(2, Complex(0, 0), s), 0.0f);
    EXPECT_EQ(Complex(INFINITY, 5.0f).angle_value(), 0.0f);
    EXPECT_FLOAT_EQ(Complex(5.0f, -INFINITY).angle_value(), -1.5707964f);
}

namespace {
using NewtonGridScene = SceneObjectFixture<NewtonGrid>;
}  // namespace

TEST(NewtonGridInit, NoRandomDrawsAndZeroValues) {
    ShowRandom random;
    random.seed_random(31337);
    random.crt_srand(2718);
    NewtonGrid grid;
    grid.init();
    EXPECT_EQ(random.random_state(), 31337u);
    EXPECT_EQ(random.crt_rand_state(), 2718u);
    const float* v = grid.cell_values();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(std::all_of(v, v + NEWTON_GRID * NEWTON_GRID, [](float x) { return x == 0.0f; }));
    grid.release();
    EXPECT_EQ(grid.cell_values(), nullptr);
}

// Transparent at the ends of the window and at every quarter boundary;
// black squares in the middle of each quarter.
TEST_F(NewtonGridScene, PulsesPerQuarter) {
    for (float p : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) EXPECT_EQ(draw_scene_frame(gl, scene, p).non_white, 0) << p;
    for (float p : {0.125f, 0.375f, 0.625f, 0.875f}) {
        const InkSummary s = draw_scene_frame(gl, scene, p);
        EXPECT_GT(s.dark, 500) << p;
        EXPECT_EQ(s.coloured, 0) << p;
        // Every cell holds 0.2 times an angle of the last iterate.
        const float* v = scene.cell_values();
        for (int i = 0; i < NEWTON_GRID * NEWTON_GRID; ++i)
            ASSERT_LE(std::abs(v[i]), 0.2f * 1.5707964f + 1e-6f) << p << " " << i;
        const auto [lo, hi] = std::minmax_element(v, v + NEWTON_GRID * NEWTON_GRID);
        EXPECT_LT(*lo, *hi) << p;  // basins of different roots differ in size
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Every frame recomputes the cells from the grid point and the map of p.
TEST_F(NewtonGridScene, CellsFollowTheMapOfTheFrame) {
    const float p = 0.6f;
    draw_scene_frame(gl, scene, p);
    const int quarter = newton_quarter(p);
    const float s = newton_parameter(quarter, p);
    const float* v = scene.cell_values();
    for (int i : {0, 17, 99})
        for (int j : {0, 42, 99})
            EXPECT_EQ(v[i * NEWTON_GRID + j], newton_cell_value(quarter, Complex(0.02f * j, 0.02f * i), s))
                << i << " " << j;
}
