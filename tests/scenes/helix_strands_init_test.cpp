#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "scenes/helix_strands.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
constexpr int UNIT_DRAWS_PER_STRAND = 11;  // root 3, spin 3, coil 5
constexpr int CRT_DRAWS_PER_STRAND = 2;    // colour, one unused

struct HelixRun {
    std::vector<HelixStrand> strands;
    std::uint32_t unit_state_after, crt_state_after;
};

HelixRun run_initialiser(std::uint32_t unit_seed) {
    ShowRandom random;
    PixelScale pixels;
    random.seed_random(unit_seed);
    random.crt_srand(99);  // reseeded inside
    HelixStrands helix{random, pixels};
    helix.init();
    HelixRun run{helix.strands(), random.random_state(), random.crt_rand_state()};
    helix.release();
    EXPECT_TRUE(helix.strands().empty());  // released
    return run;
}

bool same(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

float distance(const Vec3& a, const Vec3& b) { return (a - b).length(); }
}  // namespace

TEST(HelixStrandsInit, DrawsElevenUnitsAndTwoCrtValuesPerStrand) {
    ShowRandom random;
    const std::uint32_t seed = 4242u;
    const HelixRun run = run_initialiser(seed);

    random.seed_random(seed);
    for (int i = 0; i < HELIX_STRAND_COUNT * UNIT_DRAWS_PER_STRAND; ++i) random.random_unit();
    EXPECT_EQ(run.unit_state_after, random.random_state());

    random.crt_srand(168);
    for (int i = 0; i < HELIX_STRAND_COUNT * CRT_DRAWS_PER_STRAND; ++i) random.crt_rand();
    EXPECT_EQ(run.crt_state_after, random.crt_rand_state());
}

TEST(HelixStrandsInit, SameStartStateGivesIdenticalStrands) {
    const HelixRun a = run_initialiser(93186752u);
    const HelixRun b = run_initialiser(93186752u);
    ASSERT_EQ(a.strands.size(), b.strands.size());
    for (std::size_t s = 0; s < a.strands.size(); ++s) {
        const HelixStrand &x = a.strands[s], &y = b.strands[s];
        ASSERT_TRUE(same(x.root, y.root) && same(x.spin_end, y.spin_end) && same(x.colour, y.colour)) << s;
        for (int k = 0; k < HELIX_POINT_COUNT; ++k) ASSERT_TRUE(same(x.points[k], y.points[k])) << s;
    }
    // The colour comes from the reseeded C-runtime generator alone.
    const HelixRun c = run_initialiser(1234567u);
    for (std::size_t s = 0; s < a.strands.size(); ++s) ASSERT_TRUE(same(a.strands[s].colour, c.strands[s].colour));
    EXPECT_FALSE(same(a.strands[0].root, c.strands[0].root));
}

TEST(HelixStrandsInit, StrandsAreEvenCoilsRootedInTheCube) {
    const HelixRun run = run_initialiser(93186752u);
    ASSERT_EQ(run.strands.size(), static_cast<std::size_t>(HELIX_STRAND_COUNT));
    int red = 0;
    for (const HelixStrand& strand : run.strands) {
        ASSERT_EQ(strand.point_count, HELIX_POINT_COUNT);
        ASSERT_EQ(strand.points.size(), static_cast<std::size_t>(HELIX_POINT_COUNT));
        EXPECT_TRUE(same(strand.points[0], Vec3()));
        EXPECT_EQ(strand.grow_start, 0.0f);
        EXPECT_EQ(strand.grow_end, 1.0f);
        EXPECT_TRUE(same(strand.spin_start, Vec3()));
        for (float c : {strand.root.x, strand.root.y, strand.root.z}) {
            EXPECT_GE(c, -10.0f);
            EXPECT_LE(c, 10.0f);
        }
        for (float c : {strand.spin_end.x, strand.spin_end.y, strand.spin_end.z}) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LE(c, 0.2f);
        }
        const bool is_red = same(strand.colour, Vec3(1, 0, 0));
        EXPECT_TRUE(is_red || same(strand.colour, Vec3(0, 0, 0)));
        red += is_red;
        // Every step has the same length, between 0.1 and 0.3.
        const float step = distance(strand.points[1], strand.points[0]);
        EXPECT_GE(step, 0.1f - 1e-6f);
        EXPECT_LE(step, 0.3f + 1e-6f);
        for (int k = 1; k < HELIX_POINT_COUNT; ++k)
            ASSERT_NEAR(distance(strand.points[k], strand.points[k - 1]), step, 1e-4f);
    }
    // About one strand in six is red.
    EXPECT_GT(red, HELIX_STRAND_COUNT / 12);
    EXPECT_LT(red, HELIX_STRAND_COUNT / 4);
}
