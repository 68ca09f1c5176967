/*
 * Compares grow_aggregate with a slow, plain version of the same random walk and checks the shape
 * it grows. ShowRandom holds two generators: crt_rand gives start voxels and steps, random_unit
 * gives further values for each entry. Both versions start from the same seeds, so their points
 * and final generator states must be exactly equal. Grid indices run from 0 to 99, and points are
 * stored relative to voxel 50, so their coordinates run from -50 to 49.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scenes/aggregate.h"
#include "toolkit/random.h"
#include "toolkit/random.h"

namespace {
// The growth rule written out plainly: a full 26-neighbour scan before
// every step of every walker.
struct PlainAggregate {
    // rest holds where each walker stopped and from the voxel it stood on one step earlier. The
    // two are equal for a walker that never moved.
    std::vector<Vec3> rest, from;
};

// Indices 0 and 99 form the wall. A neighbour scan around an inside voxel therefore stays within
// the grid, and a single step out of the inside ends on the wall, not beyond it.
bool plain_inside(int i, int j, int k) { return i >= 1 && i <= 98 && j >= 1 && j <= 98 && k >= 1 && k <= 98; }

PlainAggregate grow_plainly(ShowRandom& random, int walkers) {
    std::vector<std::uint8_t> grid(100 * 100 * 100, 0);
    // The index is (i * 100 + j) * 100 + k, so the centre voxel is (50 * 100 + 50) * 100 + 50 =
    // 505050.
    auto at = [&](int i, int j, int k) -> std::uint8_t& { return grid[(i * 100 + j) * 100 + k]; };
    at(50, 50, 50) = 1;
    PlainAggregate out;
    for (int e = 0; e < walkers; ++e) {
        // Declarators are initialised from left to right, which fixes the order of the three
        // draws. As arguments of one call they could be drawn in another order.
        int i = random.crt_rand() % 100, j = random.crt_rand() % 100, k = random.crt_rand() % 100;
        int pi = i, pj = j, pk = k;
        while (plain_inside(i, j, k)) {
            bool touching = false;
            for (int di = -1; di <= 1; ++di)
                for (int dj = -1; dj <= 1; ++dj)
                    for (int dk = -1; dk <= 1; ++dk)
                        if ((di || dj || dk) && at(i + di, j + dj, k + dk)) touching = true;
            // Tested before a step is drawn, so a walker that starts beside a filled voxel rests
            // there and uses no random number for moving.
            if (touching) break;
            // Updated only when a step follows, so it stays one step behind the walker.
            pi = i, pj = j, pk = k;
            const int r = random.crt_rand() % 6;
            if (r == 0) ++i;
            if (r == 1) --i;
            if (r == 2) ++j;
            if (r == 3) --j;
            if (r == 4) ++k;
            if (r == 5) --k;
        }
        // Voxels on the wall are filled too, so later walkers can come to rest against them.
        at(i, j, k) = 1;
        // Both values are thrown away; they are drawn to keep the second generator level with
        // grow_aggregate, whose final state is compared.
        random.random_unit();
        random.random_unit();
        out.rest.emplace_back(float(i - 50), float(j - 50), float(k - 50));
        out.from.emplace_back(float(pi - 50), float(pj - 50), float(pk - 50));
    }
    return out;
}

// A failed ASSERT leaves only this helper, and the caller's loop goes on. Exact comparison works
// because the coordinates are small whole numbers, which float holds exactly.
void expect_same_voxel(const Vec3& a, const Vec3& b, int entry) {
    ASSERT_EQ(a.x, b.x) << "entry " << entry;
    ASSERT_EQ(a.y, b.y) << "entry " << entry;
    ASSERT_EQ(a.z, b.z) << "entry " << entry;
}
}  // namespace

TEST(AggregateGrowth, NeighbourCountsGiveTheSameWalksAsTheFullScan) {
    ShowRandom random;
    constexpr int walkers = 4000;
    random.crt_srand(6501);
    random.seed_random(16981);
    const PlainAggregate plain = grow_plainly(random, walkers);
    // Saved before the generators are seeded again. Comparing them as well as the points shows
    // draws that were added or left out without moving a voxel.
    const std::uint32_t plain_crt = random.crt_rand_state(), plain_unit = random.random_state();

    random.crt_srand(6501);
    random.seed_random(16981);
    AggregatePoints fast(walkers);
    grow_aggregate(random, fast);
    EXPECT_EQ(random.crt_rand_state(), plain_crt);
    EXPECT_EQ(random.random_state(), plain_unit);
    for (int e = 0; e < walkers; ++e) {
        expect_same_voxel(fast.rest_points[e], plain.rest[e], e);
        expect_same_voxel(fast.from_points[e], plain.from[e], e);
    }
}

// Searches for a seed whose first start voxel satisfies pred.
template <typename Pred>
std::uint32_t seed_with_start(Pred pred) {
    ShowRandom random;
    // The loop ends only when a seed fits, so pred must accept some start. About 6 percent of the
    // voxels are wall, but only 26 in a million touch the centre, so that search can take tens of
    // thousands of seeds.
    for (std::uint32_t seed = 1;; ++seed) {
        random.crt_srand(seed);
        const int i = random.crt_rand() % 100, j = random.crt_rand() % 100, k = random.crt_rand() % 100;
        if (pred(i, j, k)) return seed;
    }
}

TEST(AggregateGrowth, WalkerStartingOnTheWallOrByTheSeedRestsUnmoved) {
    ShowRandom random;
    const auto on_wall = [](int i, int j, int k) { return !plain_inside(i, j, k); };
    const auto by_seed = [](int i, int j, int k) {
        const int di = i - 50, dj = j - 50, dk = k - 50;
        return (di || dj || dk) && di >= -1 && di <= 1 && dj >= -1 && dj <= 1 && dk >= -1 && dk <= 1;
    };
    for (std::uint32_t seed : {seed_with_start(on_wall), seed_with_start(by_seed)}) {
        random.crt_srand(seed);
        // Repeats the three start draws to learn the voxel and the state right after them, then
        // seeds again so that grow_aggregate begins at the same place. If its final state equals
        // after_start, it drew no step.
        const int i = random.crt_rand() % 100, j = random.crt_rand() % 100, k = random.crt_rand() % 100;
        const std::uint32_t after_start = random.crt_rand_state();
        random.crt_srand(seed);
        AggregatePoints one(1);
        grow_aggregate(random, one);
        EXPECT_EQ(random.crt_rand_state(), after_start) << "no step drawn, seed " << seed;
        expect_same_voxel(one.rest_points[0], Vec3(float(i - 50), float(j - 50), float(k - 50)), 0);
        expect_same_voxel(one.from_points[0], one.rest_points[0], 0);
        EXPECT_EQ(one.weights[0], one.colours[0].x);
    }
}

TEST(AggregateGrowth, EveryVoxelStaysInTheBoxAndRestsNextToWhereItCameFrom) {
    ShowRandom random;
    random.crt_srand(6501);
    random.seed_random(16981);
    AggregatePoints points(AGGREGATE_ENTRY_COUNT);
    grow_aggregate(random, points);
    int wall_rests = 0;
    for (int e = 0; e < points.entry_count; ++e) {
        const Vec3 rest = points.rest_points[e], from = points.from_points[e];
        for (float c : {rest.x, rest.y, rest.z, from.x, from.y, from.z}) {
            ASSERT_GE(c, -50.0f) << "entry " << e;
            ASSERT_LE(c, 49.0f) << "entry " << e;
        }
        const Vec3 step = rest - from;
        // A step changes one coordinate by 1, so the sum is 1 after a move and 0 without one; a
        // diagonal jump would give at least 2.
        const float moved = std::abs(step.x) + std::abs(step.y) + std::abs(step.z);
        ASSERT_TRUE(moved == 0.0f || moved == 1.0f) << "entry " << e;
        // Adding 50 turns the coordinates back into grid indices, and an index outside 1 to 98
        // means that the walker rested on the wall.
        if (!plain_inside(int(rest.x) + 50, int(rest.y) + 50, int(rest.z) + 50)) ++wall_rests;
        ASSERT_GE(points.weights[e], 0.0f);
        ASSERT_LE(points.weights[e], 1.0f);
    }
    // The walls crust over as well as the seed grows branches.
    EXPECT_GT(wall_rests, 0);
    EXPECT_LT(wall_rests, points.entry_count);
}
