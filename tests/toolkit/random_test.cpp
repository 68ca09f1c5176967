#include <gtest/gtest.h>

#include "toolkit/random.h"
#include "toolkit/vec3.h"

TEST(RandomUnit, FirstValueFromLoadStateAndZeroFixedPoint) {
    ShowRandom random;
    random.seed_random(93186752u);
    const double first = random.random_unit();
    EXPECT_EQ(random.random_state(), 419357728u);
    EXPECT_NEAR(first, 0.0976393, 1e-7);

    random.seed_random(0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(random.random_unit(), 0.0);
}

TEST(RandomUnit, OddStateUsesBothProductsAndWraps) {
    ShowRandom random;
    random.seed_random(3u);  // q = 1, r = 1
    random.random_unit();
    EXPECT_EQ(random.random_state(), 1588635695u - 1117695901u);
    random.seed_random(0xFFFFFFFFu);  // large q: the product wraps modulo 2^32
    random.random_unit();
    EXPECT_EQ(random.random_state(), static_cast<std::uint32_t>(1588635695u - 1117695901u * 0x7FFFFFFFu));
}

TEST(RandomUnit, SphereUsesTwoDrawsAndKeepsRadius) {
    ShowRandom random;
    random.seed_random(12345u);
    const Vec3 a = random_on_sphere(random, 5.0f);
    const Vec3 b = random_on_sphere(random, 5.0f);
    EXPECT_NEAR(a.length(), 5.0f, 1e-5);
    EXPECT_NEAR(b.length(), 5.0f, 1e-5);
    random.seed_random(12345u);
    for (int i = 0; i < 4; ++i) random.random_unit();
    const std::uint32_t after_four = random.random_state();
    random.seed_random(12345u);
    random_on_sphere(random, 5.0f);
    random_on_sphere(random, 5.0f);
    EXPECT_EQ(random.random_state(), after_four);
}

// Skipped draws leave the state where as many calls leave it, odd and
// even states alike.
TEST(RandomUnit, SkippedDrawsEndWhereCallsEnd) {
    ShowRandom random;
    for (const std::uint32_t seed : {93186752u, 3u, 0xFFFFFFFFu, 12345u}) {
        for (const int count : {0, 1, 2, 50000}) {
            random.seed_random(seed);
            for (int i = 0; i < count; ++i) random.random_unit();
            const std::uint32_t called = random.random_state();
            random.seed_random(seed);
            random.skip_random_units(count);
            EXPECT_EQ(random.random_state(), called) << "seed " << seed << ", " << count << " draws";
        }
    }
}

TEST(CrtRand, ClassicFormula) {
    ShowRandom random;
    random.crt_srand(1);
    // The classic C runtime's first values after srand(1).
    EXPECT_EQ(random.crt_rand(), 41);
    EXPECT_EQ(random.crt_rand(), 18467);
    EXPECT_EQ(random.crt_rand(), 6334);
    random.crt_srand(0);
    EXPECT_EQ(random.crt_rand(), 38);
    random.crt_srand(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int v = random.crt_rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, CRT_RAND_MAX);
    }
}
