#include "scenes/trees.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "toolkit/fog.h"
#include "toolkit/line_batch.h"
#include "toolkit/ramps.h"
#include "toolkit/random.h"

namespace {
// Children grown from a segment's end at each depth: Fibonacci numbers.
struct BranchCounts {
    int at[BRANCH_MAX_DEPTH + 1];
    constexpr BranchCounts() : at{1, 1} {
        for (int d = 2; d <= BRANCH_MAX_DEPTH; ++d) at[d] = at[d - 1] + at[d - 2];
    }
};
constexpr BranchCounts branch_counts;

// Each child is appended before its own subtree is grown, so the list is
// in depth-first order.
void grow(ShowRandom& random, std::vector<BranchSegment>& segments, const Vec3& from, int depth) {
    if (depth > BRANCH_MAX_DEPTH || branch_counts.at[depth] <= 0) return;
    const float length = static_cast<float>(0.8f * double(BRANCH_MAX_DEPTH - depth + 1));
    for (int child = 0; child < branch_counts.at[depth]; ++child) {
        const Vec3 end = from + random_on_sphere(random, length);
        segments.push_back(BranchSegment{from, end, depth});
        grow(random, segments, end, depth + 1);
    }
}

// The segments up to level `grown` in list order: the shallower ones black,
// level `grown` blue at `grow` of its strength, each the more transparent
// the deeper it lies.
void emit_segments(LineBatch& lines, const BranchTree& tree, float A, int grown, float grow) {
    const double per_level = 0.16666667f;
    lines.begin(GL_LINES);
    for (const BranchSegment& s : tree.segments) {
        if (s.depth < grown) {
            lines.colour(0, 0, 0, static_cast<float>(A * double(7 - s.depth) * per_level));
            lines.vertex(&s.start.x);
            lines.vertex(&s.end.x);
        } else if (s.depth == grown) {
            lines.colour(0, 0, 1, static_cast<float>(double(A) * grow * double(7 - s.depth) * per_level));
            lines.vertex(&s.start.x);
            lines.vertex(&s.end.x);
        }
    }
    lines.end();
}

void draw_tree(LineBatch& lines, BranchTree& tree, float p, float fade) {
    if (p > tree.end || p < tree.start) return;
    const float env =
        static_cast<float>(double(sine_hump(linear_ramp(p, tree.start, tree.end), 0.0f, 1.0f, 3.0f)) * fade);
    const double levels = 7.0 * env;
    const int grown = static_cast<int>(levels);  // truncation: 0 to 7
    const float grow = static_cast<float>(levels - grown);
    const float A = static_cast<float>(0.7f * double(env));
    // A tree that holds at full strength (most of its window) is the same
    // vertices and colours in every frame: a display list, which the
    // renderer replays without taking them in again. (Lines drawn as quads
    // for the view are made afresh in every frame.)
    if (env == 1.0f && lines.renderer_lines()) {
        if (tree.held_list == 0) {
            tree.held_list = glGenLists(1);
            glNewList(tree.held_list, GL_COMPILE);
            emit_segments(lines, tree, A, grown, grow);
            glEndList();
        }
        glCallList(tree.held_list);
    } else {
        emit_segments(lines, tree, A, grown, grow);
    }
    // llvmpipe rasterises this tree on its threads while the next is sent.
    glFlush();
}

void set_fog(float p) { enable_white_fog(static_cast<float>(0.4f * (std::cos(10.0 * p) + 1.0)), 20.0f, 45.0f); }
}  // namespace

void BranchingTrees::init() {
    release();  // a second start-up rebuilds instead of leaking
    trees_.resize(BRANCH_TREE_COUNT);
    for (BranchTree& tree : trees_) {
        tree.segments.reserve(BRANCH_SEGMENTS_PER_TREE);
        grow(random_, tree.segments, Vec3(0, 0, 0), 0);
        tree.start = static_cast<float>(random_.random_unit());
        tree.end = static_cast<float>(double(tree.start) + 0.1f * (random_.random_unit() + 1.0));
    }
}

void BranchingTrees::render(float p) {
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);
    glLoadIdentity();
    gluLookAt(0, 0, -20.0 - 25.0 * p * p, 0, 0, 0, 0, 1, 0);
    glRotatef(150.0f * p, 0.5f, 0.9f, 0.4f);

    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    set_fog(p);
    lines_.set_width(3);

    for (BranchTree& tree : trees_) draw_tree(lines_, tree, p, fade);
    glDisable(GL_FOG);
}

void BranchingTrees::release() {
    for (BranchTree& tree : trees_)
        if (tree.held_list) glDeleteLists(tree.held_list, 1);
    trees_.clear();
    trees_.shrink_to_fit();
}

const BranchTree* BranchingTrees::tree(int index) const {
    if (index < 0 || index >= static_cast<int>(trees_.size())) return nullptr;
    return &trees_[index];
}
