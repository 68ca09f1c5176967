#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scenes/aggregate.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
struct AggregateRun {
    std::vector<Vec3> rest, from, colours;
    std::vector<float> weights;
    std::uint32_t unit_state_after, crt_state_after;
};

AggregateRun run_initialiser(std::uint32_t unit_seed, std::uint32_t crt_seed) {
    ShowRandom random;
    PixelScale pixels;
    random.seed_random(unit_seed);
    random.crt_srand(crt_seed);
    Aggregate aggregate{random, pixels};
    aggregate.init();
    AggregateRun run;
    run.unit_state_after = random.random_state();
    run.crt_state_after = random.crt_rand_state();
    const AggregatePoints* points = aggregate.points();
    EXPECT_NE(points, nullptr);
    if (points) {
        EXPECT_EQ(points->entry_count, AGGREGATE_ENTRY_COUNT);
        run.rest = points->rest_points;
        run.from = points->from_points;
        run.colours = points->colours;
        run.weights = points->weights;
    }
    aggregate.release();
    EXPECT_EQ(aggregate.points(), nullptr);
    return run;
}

bool same(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}
}  // namespace

TEST(AggregateInit, ReseedsBothGeneratorsSoEarlierDrawsDoNotMatter) {
    const AggregateRun a = run_initialiser(93186752u, 1u);
    const AggregateRun b = run_initialiser(777u, 424242u);
    EXPECT_TRUE(same(a.rest, b.rest));
    EXPECT_TRUE(same(a.from, b.from));
    EXPECT_TRUE(same(a.colours, b.colours));
    EXPECT_EQ(a.weights, b.weights);
    EXPECT_EQ(a.crt_state_after, b.crt_state_after);
    EXPECT_EQ(a.unit_state_after, b.unit_state_after);
}

TEST(AggregateInit, LeavesTheShowGeneratorTwoDrawsPerWalkerPastItsSeed) {
    ShowRandom random;
    const AggregateRun run = run_initialiser(5u, 5u);
    random.seed_random(16981);
    for (int i = 0; i < 2 * AGGREGATE_ENTRY_COUNT; ++i) random.random_unit();
    EXPECT_EQ(run.unit_state_after, random.random_state());
}
