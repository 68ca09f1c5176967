#include "toolkit/screen_space.h"

#include <GL/gl.h>

void ScreenSpace::capture() {
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview_);
    glGetFloatv(GL_PROJECTION_MATRIX, projection_);
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    half_width_ = 0.5f * float(viewport[2]);
    half_height_ = 0.5f * float(viewport[3]);
    // A pixel is 2 / viewport size in normalised device coordinates, that is
    // 2 w / viewport size in clip coordinates, reached by an eye-space step
    // of that over the projection's scale on the axis.
    per_pixel_x_ = 2.0f / (float(viewport[2]) * projection_[0]);
    per_pixel_y_ = 2.0f / (float(viewport[3]) * projection_[5]);
}

EyePoint ScreenSpace::transform(float x, float y, float z) const {
    const float* m = modelview_;
    const float* p = projection_;
    EyePoint e;
    e.x = m[0] * x + m[4] * y + m[8] * z + m[12];
    e.y = m[1] * x + m[5] * y + m[9] * z + m[13];
    e.z = m[2] * x + m[6] * y + m[10] * z + m[14];
    e.clip_x = p[0] * e.x + p[4] * e.y + p[8] * e.z + p[12];
    e.clip_y = p[1] * e.x + p[5] * e.y + p[9] * e.z + p[13];
    e.clip_z = p[2] * e.x + p[6] * e.y + p[10] * e.z + p[14];
    e.clip_w = p[3] * e.x + p[7] * e.y + p[11] * e.z + p[15];
    return e;
}

bool inside_view(const EyePoint& e) {
    const float w = e.clip_w;
    return w > 0 && e.clip_x >= -w && e.clip_x <= w && e.clip_y >= -w && e.clip_y <= w && e.clip_z >= -w &&
           e.clip_z <= w;
}
