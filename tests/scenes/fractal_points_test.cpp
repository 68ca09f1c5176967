#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "scenes/fractals.h"
#include "toolkit/random.h"

namespace {
using Points = std::vector<std::pair<double, double>>;
using Generator = void (*)(ShowRandom&, float, FractalSink);

void collect(void* context, double x, double y) { static_cast<Points*>(context)->emplace_back(x, y); }

Points sample(ShowRandom& random, Generator generate, float q) {
    Points points;
    points.reserve(FRACTAL_ITERATIONS);
    generate(random, q, FractalSink{collect, &points});
    return points;
}

bool all_finite(const Points& points) {
    for (const auto& [x, y] : points)
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
    return true;
}
}  // namespace

TEST(FractalCases, OneDrawerPerQuarterWithBlanksAtTheBoundaries) {
    const struct {
        float p;
        int drawer;
    } cases[] = {
        {0.0f, 0},    {0.0002f, 0}, {0.01f, 1},   {0.2497f, 1}, {0.2498f, 0}, {0.25f, 0}, {0.2502f, 0},
        {0.2504f, 2}, {0.4997f, 2}, {0.4998f, 0}, {0.5f, 0},    {0.5002f, 0}, {0.6f, 3},  {0.7497f, 3},
        {0.7498f, 0}, {0.75f, 0},   {0.7502f, 0}, {0.9f, 4},    {0.9999f, 4}, {1.0f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fractal_case(c.p), c.drawer) << "p = " << c.p;
}

TEST(FractalPoints, ReseededDrawersRepeatTheirSampleForTheSameQ) {
    ShowRandom random;
    for (Generator generate : {mobius_fractal_points, polar_fractal_points}) {
        random.crt_srand(1);
        const Points first = sample(random, generate, 0.37f);
        random.crt_srand(555);  // whatever ran before, the drawer reseeds
        const Points second = sample(random, generate, 0.37f);
        ASSERT_EQ(first.size(), static_cast<std::size_t>(FRACTAL_ITERATIONS));
        EXPECT_EQ(first, second);
        EXPECT_NE(first, sample(random, generate, 0.6f));
    }
}

TEST(FractalPoints, RunningGeneratorsGiveAFreshSampleEveryFrame) {
    ShowRandom random;
    for (Generator generate : {similarity_fractal_points, inverse_julia_points}) {
        random.seed_random(93186752u);
        random.crt_srand(1);
        const Points first = sample(random, generate, 0.5f);
        const Points second = sample(random, generate, 0.5f);
        ASSERT_EQ(first.size(), static_cast<std::size_t>(FRACTAL_ITERATIONS));
        EXPECT_NE(first, second);
    }
}

TEST(FractalPoints, EveryDrawerStaysFiniteAndNearTheViewAcrossItsQuarter) {
    ShowRandom random;
    for (Generator generate :
         {similarity_fractal_points, mobius_fractal_points, inverse_julia_points, polar_fractal_points}) {
        for (float q : {0.0f, 0.001f, 0.25f, 0.5f, 0.75f, 0.999f, 1.0f}) {
            const Points points = sample(random, generate, q);
            ASSERT_TRUE(all_finite(points)) << "q = " << q;
            // The camera stands 8 units away; the figures fill a few units.
            int far = 0;
            for (const auto& [x, y] : points) far += std::abs(x) > 12 || std::abs(y) > 12;
            EXPECT_LT(far, FRACTAL_ITERATIONS / 100) << "q = " << q;
        }
    }
}

TEST(FractalPoints, MobiusPoleKeepsTheCurrentPoint) {
    const MobiusMaps maps(0.4f);
    double x = maps.ci, y = 0.0;  // identity rotation: zeta = ci, the pole
    maps.apply(0, x, y);
    EXPECT_EQ(x, double(maps.ci));
    EXPECT_EQ(y, 0.0);
    // Away from the pole the map moves the point.
    double u = 0.0, v = 0.0;
    maps.apply(0, u, v);
    EXPECT_NEAR(u, maps.s / maps.ci, 1e-6);
    EXPECT_EQ(v, 0.0);
}
