/*
 * Pins down the tree data that init builds from a seed: the number of random draws, their order,
 * the shape of the trees and their time windows. The tests either replay the generator by hand and
 * compare it with what init did, or walk the finished segments. All of this runs without a GL
 * context. A change in the number or order of draws alters the trees and also the state left to
 * whatever draws next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scenes/trees.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
// Two draws per segment, then two for the tree's window.
constexpr long TREE_DRAWS = 2L * BRANCH_SEGMENTS_PER_TREE + 2;
// (2 * 3,400 + 2) * 100 = 6,802 * 100.
constexpr long ALL_TREE_DRAWS = TREE_DRAWS * BRANCH_TREE_COUNT;  // 680,200

// The state a generator reaches from seed after the given number of draws, found by making them on
// a separate instance so that the fixture's own generator is untouched.
std::uint32_t state_after(std::uint32_t seed, long draws) {
    ShowRandom random;
    random.seed_random(seed);
    for (long k = 0; k < draws; ++k) random.random_unit();
    return random.random_state();
}

// Flattens the trees into one list so that two runs compare with a single exact ==. It
// dereferences tree(i), which is null after release, so take the snapshot before releasing.
std::vector<float> snapshot(const BranchingTrees& trees) {
    std::vector<float> out;
    for (int i = 0; i < BRANCH_TREE_COUNT; ++i) {
        const BranchTree& tree = *trees.tree(i);
        out.push_back(tree.start);
        out.push_back(tree.end);
        for (const BranchSegment& s : tree.segments)
            out.insert(out.end(), {s.start.x, s.start.y, s.start.z, s.end.x, s.end.y, s.end.z, float(s.depth)});
    }
    return out;
}

class TreesStartUp : public ::testing::Test {
protected:
    void TearDown() override { trees.release(); }
    ShowRandom random;
    PixelScale pixels;
    BranchingTrees trees{random, pixels};
};
}  // namespace

TEST_F(TreesStartUp, DrawsExactlyItsShareOfTheGenerator) {
    const std::uint32_t expected = state_after(93186752u, ALL_TREE_DRAWS);
    random.seed_random(93186752u);
    trees.init();
    EXPECT_EQ(random.random_state(), expected);
}

// Segments first (trunk, then each child followed by its subtree), then
// the tree's window.
TEST_F(TreesStartUp, DrawOrderWithinATree) {
    random.seed_random(93186752u);
    // The radii are the segment lengths 0.8 * (7 - depth): 5.6 for the trunk, 4.8 for depth 1.
    // Each call takes two draws, so the skip below starts at 4.
    const Vec3 trunk = random_on_sphere(random, 5.6f);
    const Vec3 first_branch = trunk + random_on_sphere(random, 4.8f);
    for (long k = 4; k < 2L * BRANCH_SEGMENTS_PER_TREE; ++k) random.random_unit();
    const float start = static_cast<float>(random.random_unit());
    const double r = random.random_unit();

    random.seed_random(93186752u);
    trees.init();
    const BranchTree& tree = *trees.tree(0);
    const BranchSegment s0 = tree.segments[0];
    const BranchSegment s1 = tree.segments[1];
    EXPECT_EQ(s0.depth, 0);
    EXPECT_EQ(s0.start.x, 0.0f);
    EXPECT_EQ(s0.end.x, trunk.x);
    EXPECT_EQ(s0.end.z, trunk.z);
    EXPECT_EQ(s1.depth, 1);
    EXPECT_EQ(s1.start.y, trunk.y);
    EXPECT_EQ(s1.end.y, first_branch.y);
    EXPECT_EQ(tree.start, start);
    // The window lasts 0.1 to 0.2: r = 0.5 gives 0.15.
    EXPECT_FLOAT_EQ(tree.end, static_cast<float>(start + 0.1 * (r + 1)));
}

// Every tree: 3,400 segments in depth-first order, each starting where its
// parent ends, with the Fibonacci branch counts and the length of its depth.
TEST_F(TreesStartUp, TreeShapeAndWindows) {
    random.seed_random(93186752u);
    trees.init();
    // Each depth multiplies the one before by 1, 2, 3, 5, 8 and 13, and the sum is 3,400. The
    // array needs BRANCH_MAX_DEPTH + 1 entries, as the last loop indexes it by depth.
    const int per_depth[] = {1, 1, 2, 6, 30, 240, 3120};
    for (int i = 0; i < BRANCH_TREE_COUNT; ++i) {
        const BranchTree& tree = *trees.tree(i);
        EXPECT_GE(tree.start, 0.0f);
        EXPECT_LT(tree.start, 1.0f);
        EXPECT_GE(tree.end - tree.start, 0.1f - 1e-6f);
        EXPECT_LE(tree.end - tree.start, 0.2f + 1e-6f);
        ASSERT_EQ(tree.segments.size(), std::size_t(BRANCH_SEGMENTS_PER_TREE));

        int seen[BRANCH_MAX_DEPTH + 1] = {};
        Vec3 tip[BRANCH_MAX_DEPTH + 1];  // end of the latest segment per depth
        int previous_depth = -1;
        for (const BranchSegment& s : tree.segments) {
            ASSERT_GE(s.depth, 0);
            ASSERT_LE(s.depth, BRANCH_MAX_DEPTH);
            // Depth-first order may go down one level at a time but back up any number. Starting
            // from -1, this forces the first segment to depth 0 and guarantees that tip[s.depth -
            // 1] has been filled before it is read.
            ASSERT_LE(s.depth, previous_depth + 1) << "tree " << i;
            const Vec3 parent_end = s.depth == 0 ? Vec3() : tip[s.depth - 1];
            ASSERT_EQ(s.start.x, parent_end.x);
            ASSERT_EQ(s.start.y, parent_end.y);
            ASSERT_EQ(s.start.z, parent_end.z);
            EXPECT_NEAR((s.end - s.start).length(), 0.8f * (7 - s.depth), 1e-4f);
            // Replaces the tip of an earlier sibling, whose subtree is finished by now.
            tip[s.depth] = s.end;
            ++seen[s.depth];
            previous_depth = s.depth;
        }
        for (int d = 0; d <= BRANCH_MAX_DEPTH; ++d) EXPECT_EQ(seen[d], per_depth[d]) << i;
    }
}

TEST_F(TreesStartUp, SameTreesOnEveryRunAndReleaseFreesThem) {
    random.seed_random(93186752u);
    trees.init();
    const std::vector<float> first = snapshot(trees);
    trees.release();
    EXPECT_EQ(trees.tree(0), nullptr);
    trees.release();  // a second release is harmless
    random.seed_random(93186752u);
    trees.init();
    EXPECT_EQ(snapshot(trees), first);
}
