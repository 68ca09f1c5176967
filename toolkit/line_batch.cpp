#include "toolkit/line_batch.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int segments_per_run = 4096;

float mix(float a, float b, float t) { return a + (b - a) * t; }

EyePoint mix(const EyePoint& a, const EyePoint& b, float t) {
    return EyePoint{mix(a.x, b.x, t),           mix(a.y, b.y, t),           mix(a.z, b.z, t),
                    mix(a.clip_x, b.clip_x, t), mix(a.clip_y, b.clip_y, t), mix(a.clip_z, b.clip_z, t),
                    mix(a.clip_w, b.clip_w, t)};
}

LineBatch::End mix(const LineBatch::End& a, const LineBatch::End& b, float t) {
    LineBatch::End m{mix(a.at, b.at, t), {}};
    for (int k = 0; k < 4; ++k) m.rgba[k] = mix(a.rgba[k], b.rgba[k], t);
    return m;
}

// Distance in front of the near plane, in clip coordinates.
float near_side(const EyePoint& e) { return e.clip_z + e.clip_w; }
}  // namespace

void LineBatch::set_width(float width) {
    width_ = width;
    glLineWidth(pixels_.size(width));
}

void LineBatch::begin(GLenum mode) {
    quads_ = pixels_.scaled_shapes();
    if (!quads_) {
        glBegin(mode);
        return;
    }
    mode_ = mode;
    has_previous_ = false;
    left_ = segments_per_run;
    const float factor = pixels_.factor();
    inner_ = factor * std::max(0.0f, 0.5f * width_ - 0.5f);
    outer_ = factor * (0.5f * width_ + 0.5f);
    space_.capture();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_QUADS);
}

void LineBatch::colour(float r, float g, float b, float a) {
    if (!quads_) {
        glColor4f(r, g, b, a);
        return;
    }
    rgba_[0] = r;
    rgba_[1] = g;
    rgba_[2] = b;
    rgba_[3] = a;
}

void LineBatch::vertex(const float* xyz) {
    if (!quads_) {
        glVertex3fv(xyz);
        return;
    }
    const End end{space_.transform(xyz[0], xyz[1], xyz[2]), {rgba_[0], rgba_[1], rgba_[2], rgba_[3]}};
    if (has_previous_) segment(previous_, end);
    // A strip goes on from this end; separate lines start afresh after it.
    has_previous_ = mode_ == GL_LINE_STRIP || !has_previous_;
    previous_ = end;
}

void LineBatch::end() {
    glEnd();
    if (!quads_) return;
    glPopMatrix();
    glColor4fv(rgba_);  // the current colour, as the renderer's lines leave it
    quads_ = false;
}

// The segment cut at the near plane, as GL clips a line, then its band
// across the line's direction on the screen.
void LineBatch::segment(End a, End b) {
    const float da = near_side(a.at), db = near_side(b.at);
    if (da < 0 && db < 0) return;
    if (da < 0 || db < 0) {
        End& behind = da < 0 ? a : b;
        const End& front = da < 0 ? b : a;
        behind = mix(behind, front, near_side(behind.at) / (near_side(behind.at) - near_side(front.at)));
    }
    piece(a, b, 0);
    if (--left_ > 0) return;
    glEnd();
    glFlush();
    glBegin(GL_QUADS);
    left_ = segments_per_run;
}

// A piece of a segment in front of the eye. The alpha across the band is
// interpolated in eye space: where the piece's ends lie at very different
// distances from the eye, that bends the fringe's ramp on the screen, so
// such a piece is halved until its ends lie at much the same distance.
void LineBatch::piece(const End& a, const End& b, int halvings) {
    const float wa = a.at.clip_w, wb = b.at.clip_w;
    if ((wa > 1.5f * wb || wb > 1.5f * wa) && halvings < 24) {
        const End middle = mix(a, b, 0.5f);
        piece(a, middle, halvings + 1);
        piece(middle, b, halvings + 1);
        return;
    }
    const float dx = space_.window_x(b.at) - space_.window_x(a.at);
    const float dy = space_.window_y(b.at) - space_.window_y(a.at);
    const float length = std::hypot(dx, dy);
    if (length < 1e-4f) return;
    const float nx = -dy / length, ny = dx / length;  // across the line, one pixel long
    const float ax = nx * space_.pixel_x(wa), ay = ny * space_.pixel_y(wa);
    const float bx = nx * space_.pixel_x(wb), by = ny * space_.pixel_y(wb);
    band(a, b, ax, ay, bx, by, -outer_, -inner_, 0, 1);
    if (inner_ > 0) band(a, b, ax, ay, bx, by, -inner_, inner_, 1, 1);
    band(a, b, ax, ay, bx, by, inner_, outer_, 1, 0);
}

// The quad between the offsets `from` and `to` pixels across the line (one
// pixel across is (ax, ay) in eye space at a, (bx, by) at b), its alpha
// scaled from from_alpha to to_alpha across.
void LineBatch::band(const End& a, const End& b, float ax, float ay, float bx, float by, float from, float to,
                     float from_alpha, float to_alpha) const {
    glColor4f(a.rgba[0], a.rgba[1], a.rgba[2], a.rgba[3] * from_alpha);
    glVertex3f(a.at.x + ax * from, a.at.y + ay * from, a.at.z);
    glColor4f(b.rgba[0], b.rgba[1], b.rgba[2], b.rgba[3] * from_alpha);
    glVertex3f(b.at.x + bx * from, b.at.y + by * from, b.at.z);
    glColor4f(b.rgba[0], b.rgba[1], b.rgba[2], b.rgba[3] * to_alpha);
    glVertex3f(b.at.x + bx * to, b.at.y + by * to, b.at.z);
    glColor4f(a.rgba[0], a.rgba[1], a.rgba[2], a.rgba[3] * to_alpha);
    glVertex3f(a.at.x + ax * to, a.at.y + ay * to, a.at.z);
}
