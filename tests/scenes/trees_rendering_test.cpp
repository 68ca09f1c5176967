#include <gtest/gtest.h>

#include <GL/gl.h>

#include "scenes/trees.h"
#include "support/scene_frame.h"
#include "toolkit/ramps.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
// The trees are made in each test's context: their display lists live in it.
class TreesRendering : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(160, 120, &error)) << error;
        random.seed_random(93186752u);
        trees.init();
    }
    void TearDown() override { trees.release(); }
    OffscreenGL gl;
    ShowRandom random;
    PixelScale pixels;
    BranchingTrees trees{random, pixels};
};

// The level a tree shows at p and how far the next one has grown.
struct Growth {
    int level;
    double grow;
};
Growth growth(const BranchTree& tree, float p) {
    const double env = sine_hump(linear_ramp(p, tree.start, tree.end), 0, 1, 3) * sine_hump(p, 0, 1, 6);
    const int level = static_cast<int>(7 * env);
    return {level, 7 * env - level};
}

// A progress at which some tree is well into growing one of its inner
// levels, so that level glows clearly blue.
float progress_with_a_growing_level(const BranchingTrees& trees) {
    for (float p = 0.1f; p < 0.9f; p += 0.001f)
        for (int i = 0; i < BRANCH_TREE_COUNT; ++i) {
            const Growth g = growth(*trees.tree(i), p);
            if (g.level >= 1 && g.level <= 4 && g.grow > 0.85) return p;
        }
    return -1;
}
}  // namespace

TEST_F(TreesRendering, BlackBranchesAndABlueGrowingLevel) {
    const float p = progress_with_a_growing_level(trees);
    ASSERT_GT(p, 0.0f);
    const TintCount n = count_tints(draw_scene_pixels(gl, trees, p));
    EXPECT_GT(n.grey, 50) << "p = " << p;
    EXPECT_GT(n.blue, 5) << "p = " << p;
    EXPECT_EQ(n.reddish, 0);
}

// Fully grown trees show no blue level.
TEST_F(TreesRendering, NoBlueWhileEveryOpenTreeHolds) {
    float p = -1;
    for (float q = 0.1f; q < 0.9f && p < 0; q += 0.001f) {
        bool all_holding = true, any_open = false;
        for (int i = 0; i < BRANCH_TREE_COUNT; ++i) {
            const BranchTree& tree = *trees.tree(i);
            if (q < tree.start || q > tree.end) continue;
            any_open = true;
            if (growth(tree, q).level < 7) all_holding = false;
        }
        if (any_open && all_holding) p = q;
    }
    if (p < 0) GTEST_SKIP() << "no progress where every open tree holds";
    const TintCount n = count_tints(draw_scene_pixels(gl, trees, p));
    EXPECT_GT(n.grey, 50) << "p = " << p;
    EXPECT_EQ(n.blue, 0) << "p = " << p;
}
