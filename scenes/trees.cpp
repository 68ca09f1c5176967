#include "scenes/trees.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "toolkit/fog.h"
#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"
#include "toolkit/random.h"

namespace {
BranchTree** branch_trees = nullptr;

// Children grown from a segment's end at each depth: Fibonacci numbers.
int branch_counts[BRANCH_MAX_DEPTH + 1];

void build_branch_counts() {
    branch_counts[0] = 1;
    branch_counts[1] = 1;
    for (int d = 2; d <= BRANCH_MAX_DEPTH; ++d) branch_counts[d] = branch_counts[d - 1] + branch_counts[d - 2];
}

// Each child is appended before its own subtree is grown, so the list is
// in depth-first order.
void grow(CursorList<BranchSegment>& segments, const Vec3& from, int depth) {
    if (depth > BRANCH_MAX_DEPTH || branch_counts[depth] <= 0) return;
    const float length = static_cast<float>(0.8f * double(BRANCH_MAX_DEPTH - depth + 1));
    for (int child = 0; child < branch_counts[depth]; ++child) {
        BranchSegment* segment = new BranchSegment{from, from + random_on_sphere(length), depth};
        segments.append(segment);
        grow(segments, segment->end, depth + 1);
    }
}

void draw_tree(BranchTree& tree, float p, float fade) {
    if (p > tree.end || p < tree.start) return;
    const float env =
        static_cast<float>(double(sine_hump(linear_ramp(p, tree.start, tree.end), 0.0f, 1.0f, 3.0f)) * fade);
    const double levels = 7.0 * env;
    const int grown = static_cast<int>(levels);  // truncation: 0 to 7
    const float grow = static_cast<float>(levels - grown);
    const float A = static_cast<float>(0.7f * double(env));
    const double per_level = 0.16666667f;

    CursorList<BranchSegment>& segments = *tree.segments;
    segments.rewind();
    glBegin(GL_LINES);
    const int count = segments.count();
    for (int k = 0; k < count; ++k) {
        const BranchSegment& s = segments.current();
        if (s.depth < grown) {
            glColor4f(0, 0, 0, static_cast<float>(A * double(7 - s.depth) * per_level));
            glVertex3fv(&s.start.x);
            glVertex3fv(&s.end.x);
        } else if (s.depth == grown) {
            glColor4f(0, 0, 1, static_cast<float>(double(A) * grow * double(7 - s.depth) * per_level));
            glVertex3fv(&s.start.x);
            glVertex3fv(&s.end.x);
        }
        segments.advance();
    }
    glEnd();
}

void set_fog(float p) { enable_white_fog(static_cast<float>(0.4f * (std::cos(10.0 * p) + 1.0)), 20.0f, 45.0f); }
}  // namespace

void init_trees() {
    release_trees();  // a second start-up rebuilds instead of leaking
    build_branch_counts();
    branch_trees = new BranchTree*[BRANCH_TREE_COUNT];
    for (int i = 0; i < BRANCH_TREE_COUNT; ++i) {
        BranchTree* tree = new BranchTree{0.0f, 0.0f, new CursorList<BranchSegment>()};
        grow(*tree->segments, Vec3(0, 0, 0), 0);
        tree->start = static_cast<float>(random_unit());
        tree->end = static_cast<float>(double(tree->start) + 0.1f * (random_unit() + 1.0));
        branch_trees[i] = tree;
    }
}

void render_trees(float p) {
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);
    glLoadIdentity();
    gluLookAt(0, 0, -20.0 - 25.0 * p * p, 0, 0, 0, 0, 1, 0);
    glRotatef(150.0f * p, 0.5f, 0.9f, 0.4f);

    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    set_fog(p);
    glLineWidth(pixel_size(3));

    if (branch_trees)
        for (int i = 0; i < BRANCH_TREE_COUNT; ++i) draw_tree(*branch_trees[i], p, fade);
    glDisable(GL_FOG);
}

void release_trees() {
    if (!branch_trees) return;
    for (int i = 0; i < BRANCH_TREE_COUNT; ++i) {
        branch_trees[i]->segments->clear();
        delete branch_trees[i]->segments;
        delete branch_trees[i];
    }
    delete[] branch_trees;
    branch_trees = nullptr;
}

BranchTree* branch_tree(int index) {
    if (!branch_trees || index < 0 || index >= BRANCH_TREE_COUNT) return nullptr;
    return branch_trees[index];
}
