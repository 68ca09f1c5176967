#pragma once
// GL points gathered in client vertex arrays (GL 1.1) and drawn in short
// draws. The points go to GL one by one in the order they were added, with
// one colour each, so the picture is the one immediate mode draws.
//
// Why short draws: Mesa's draw module (llvmpipe) turns every smooth point
// into two triangles in a small output buffer, and each time that buffer
// fills it walks every vertex of the draw it is in. Immediate mode merges
// consecutive glBegin/glEnd pairs into draws of a thousand vertices or
// more; a draw of points_per_draw keeps that walk short.
//
// Every points_per_flush points the batch is also flushed, so llvmpipe
// rasterises what was sent on its threads while the next points go in.
#include <vector>

#include "toolkit/vec3.h"

class PointBatch {
public:
    static constexpr int points_per_draw = 128;
    static constexpr int points_per_flush = 4096;
    static_assert(points_per_flush % points_per_draw == 0, "a flush ends a draw");

    // Room for capacity points, made here so that filling never allocates.
    explicit PointBatch(int capacity);

    // Adds a point at (x, y, z) of colour (r, g, b, a). A full batch is
    // drawn and emptied first.
    void add(float x, float y, float z, float r, float g, float b, float a);
    // Draws the points added since the last draw, in order, and empties
    // the batch; the current colour is then the last point's, as after
    // immediate mode.
    void draw();

    int size() const { return count_; }

private:
    std::vector<float> positions_;  // x, y, z per point
    std::vector<float> colours_;    // r, g, b, a per point
    int capacity_;
    int count_ = 0;
};
