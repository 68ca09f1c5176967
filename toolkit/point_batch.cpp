#include "toolkit/point_batch.h"

#include <GL/gl.h>

#include <algorithm>

PointBatch::PointBatch(int capacity)
    : positions_(3 * std::size_t(std::max(capacity, 1))),
      colours_(4 * std::size_t(std::max(capacity, 1))),
      capacity_(std::max(capacity, 1)) {}

void PointBatch::add(float x, float y, float z, float r, float g, float b, float a) {
    if (count_ == capacity_) draw();
    float* position = &positions_[3 * std::size_t(count_)];
    position[0] = x;
    position[1] = y;
    position[2] = z;
    float* colour = &colours_[4 * std::size_t(count_)];
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = a;
    ++count_;
}

void PointBatch::draw() {
    if (count_ == 0) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions_.data());
    glColorPointer(4, GL_FLOAT, 0, colours_.data());
    for (int first = 0; first < count_; first += points_per_draw) {
        glDrawArrays(GL_POINTS, first, std::min(points_per_draw, count_ - first));
        if ((first + points_per_draw) % points_per_flush == 0) glFlush();
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // The current colour immediate mode would leave: the last point's.
    glColor4fv(&colours_[4 * std::size_t(count_ - 1)]);
    count_ = 0;
}
