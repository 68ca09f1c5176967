#pragma once
// One hundred random branching trees rooted at the origin that grow out
// level by level, hold as black filigree and withdraw, in white fog.
#include <GL/gl.h>

#include <vector>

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

void init_trees();
void render_trees(float p);
// Frees the trees and the display lists of the current GL context.
void release_trees();

// For tests and tools: tree index in [0, BRANCH_TREE_COUNT) between init and
// release, else null.
const BranchTree* branch_tree(int index);
