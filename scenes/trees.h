#pragma once
// One hundred random branching trees rooted at the origin that grow out
// level by level, hold as black filigree and withdraw, in white fog.
#include "toolkit/cursor_list.h"
#include "toolkit/vec3.h"

struct BranchSegment {
    Vec3 start;
    Vec3 end;
    int depth;  // 0 for the trunk up to 6 for the twigs
};

struct BranchTree {
    float start;                          // progress at which the tree's window opens
    float end;                            // progress at which it closes
    CursorList<BranchSegment>* segments;  // depth first: each segment, then its subtree
};

constexpr int BRANCH_TREE_COUNT = 100;
constexpr int BRANCH_MAX_DEPTH = 6;
constexpr int BRANCH_SEGMENTS_PER_TREE = 3400;

void init_trees();
void render_trees(float p);
void release_trees();

// For tests and tools: tree index in [0, BRANCH_TREE_COUNT) between init and
// release, else null. Walking its segments moves their cursor only.
BranchTree* branch_tree(int index);
