#pragma once
// One hundred random branching trees rooted at the origin that grow out
// level by level, hold as black filigree and withdraw, in white fog.
#include <GL/gl.h>

#include <vector>

#include "scenes/scene.h"
#include "toolkit/line_batch.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"
#include "toolkit/vec3.h"

struct BranchSegment {
    Vec3 start;
    Vec3 end;
    int depth;  // 0 for the trunk up to 6 for the twigs
};

struct BranchTree {
    float start;                          // progress at which the tree's window opens
    float end;                            // progress at which it closes
    std::vector<BranchSegment> segments;  // depth first: each segment, then its subtree
    // The tree fully grown at full strength, compiled the first time it is
    // drawn so; 0 until then.
    GLuint held_list = 0;
};

constexpr int BRANCH_TREE_COUNT = 100;
constexpr int BRANCH_MAX_DEPTH = 6;
constexpr int BRANCH_SEGMENTS_PER_TREE = 3400;

class BranchingTrees final : public Scene {
public:
    BranchingTrees(ShowRandom& random, const PixelScale& pixels) : random_(random), lines_(pixels) {}

    // Grows the trees; the first start-up of the show, so its draws are
    // the first values of random_unit.
    void init() override;
    void render(float p) override;
    // Frees the trees and their display lists (of the current GL context).
    void release() override;

    // Tree index in [0, BRANCH_TREE_COUNT) between init and release, else null.
    const BranchTree* tree(int index) const;

private:
    ShowRandom& random_;
    LineBatch lines_;
    std::vector<BranchTree> trees_;
};
