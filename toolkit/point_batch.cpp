#include "toolkit/point_batch.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

PointBatch::PointBatch(const PixelScale& pixels)
    : pixels_(pixels), positions_(3 * std::size_t(points_per_flush)), colours_(4 * std::size_t(points_per_flush)) {}

void PointBatch::begin(float size) {
    const float diameter = pixels_.size(size);
    glPointSize(diameter);
    count_ = 0;
    coloured_ = false;
    quads_ = pixels_.scaled_shapes();
    if (!quads_) return;
    half_side_ = 0.5f * DiscTexture::quad_side(diameter);
    space_.capture();
    // The texture state and the current texture coordinate the quads
    // change, put back by end (textured drawing elsewhere takes the current
    // coordinate).
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
    disc_.bind(diameter);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void PointBatch::add(float x, float y, float z, float r, float g, float b, float a) {
    if (count_ == points_per_flush) {
        draw();
        glFlush();
    }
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

void PointBatch::end() {
    draw();
    if (quads_) {
        glPopMatrix();
        glPopAttrib();
        quads_ = false;
    }
    if (coloured_) glColor4fv(last_colour_);
}

// Draws the points held and empties the batch.
void PointBatch::draw() {
    if (count_ == 0) return;
    if (quads_) {
        draw_quads();
    } else {
        draw_points();
    }
    std::copy_n(&colours_[4 * std::size_t(count_ - 1)], 4, last_colour_);
    coloured_ = true;
    count_ = 0;
}

void PointBatch::draw_points() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions_.data());
    glColorPointer(4, GL_FLOAT, 0, colours_.data());
    for (int first = 0; first < count_; first += points_per_draw)
        glDrawArrays(GL_POINTS, first, std::min(points_per_draw, count_ - first));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void PointBatch::draw_quads() {
    for (int first = 0; first < count_; first += points_per_draw) {
        const int last = std::min(first + points_per_draw, count_);
        glBegin(GL_QUADS);
        for (int i = first; i < last; ++i) quad(&positions_[3 * std::size_t(i)], &colours_[4 * std::size_t(i)]);
        glEnd();
    }
}

// The point's quad in eye space, at the point's depth; a point whose centre
// lies outside the view volume is left out, as GL leaves it out.
void PointBatch::quad(const float* xyz, const float* rgba) {
    const EyePoint e = space_.transform(xyz[0], xyz[1], xyz[2]);
    if (!inside_view(e)) return;
    const float hx = half_side_ * space_.pixel_x(e.clip_w);
    const float hy = half_side_ * space_.pixel_y(e.clip_w);
    glColor4fv(rgba);
    glTexCoord2f(0, 0);
    glVertex3f(e.x - hx, e.y - hy, e.z);
    glTexCoord2f(1, 0);
    glVertex3f(e.x + hx, e.y - hy, e.z);
    glTexCoord2f(1, 1);
    glVertex3f(e.x + hx, e.y + hy, e.z);
    glTexCoord2f(0, 1);
    glVertex3f(e.x - hx, e.y + hy, e.z);
}
