#include "toolkit/point_batch.h"

#include <GL/gl.h>

#include "toolkit/point_runs.h"

void PointBatch::begin(float size) {
    glPointSize(pixels_.size(size));
    left_ = PointRuns::points_per_run;
    quads_ = pixels_.scaled_shapes();
    if (!quads_) {
        glBegin(GL_POINTS);
        return;
    }
    const float diameter = pixels_.size(size);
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
    glBegin(GL_QUADS);
}

void PointBatch::vertex(const float* xyz) {
    if (quads_) {
        quad(xyz[0], xyz[1], xyz[2]);
    } else {
        glVertex3fv(xyz);
    }
    count_one();
}

void PointBatch::vertex2d(double x, double y) {
    if (quads_) {
        quad(static_cast<float>(x), static_cast<float>(y), 0);
    } else {
        glVertex2d(x, y);
    }
    count_one();
}

void PointBatch::vertex2f(float x, float y) {
    if (quads_) {
        quad(x, y, 0);
    } else {
        glVertex2f(x, y);
    }
    count_one();
}

void PointBatch::end() {
    glEnd();
    if (!quads_) return;
    glPopMatrix();
    // The colour stays the caller's last, as after the renderer's points.
    GLfloat colour[4] = {1, 1, 1, 1};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glPopAttrib();
    glColor4fv(colour);
    quads_ = false;
}

// The point's quad in eye space, at the point's depth; a point whose centre
// lies outside the view volume is left out, as GL leaves it out.
void PointBatch::quad(float x, float y, float z) {
    const EyePoint e = space_.transform(x, y, z);
    if (!inside_view(e)) return;
    const float hx = half_side_ * space_.pixel_x(e.clip_w);
    const float hy = half_side_ * space_.pixel_y(e.clip_w);
    glTexCoord2f(0, 0);
    glVertex3f(e.x - hx, e.y - hy, e.z);
    glTexCoord2f(1, 0);
    glVertex3f(e.x + hx, e.y - hy, e.z);
    glTexCoord2f(1, 1);
    glVertex3f(e.x + hx, e.y + hy, e.z);
    glTexCoord2f(0, 1);
    glVertex3f(e.x - hx, e.y + hy, e.z);
}

void PointBatch::count_one() {
    if (--left_ > 0) return;
    glEnd();
    glFlush();
    glBegin(quads_ ? GL_QUADS : GL_POINTS);
    left_ = PointRuns::points_per_run;
}
