#include "scenes/lorenz_sphere.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "toolkit/attractor.h"
#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"

Vec3 lorenz_step(const Vec3& s) {
    const float x = s.x, y = s.y, z = s.z;
    return Vec3(x + 0.1f * (y - x),  // sigma * dt, 0.099999994
                y + 0.01f * (x * (28.0f - z) - y), z + 0.01f * (x * y - 2.6666667f * z));
}

void LorenzSphere::init() {
    lorenz_curve_ = trace_attractor(LORENZ_POINTS, lorenz_step);
    sphere_dots_ = random_sphere_dots(random_, LORENZ_DOTS, 5.0f);
}

void LorenzSphere::render(float p) {
    if (lorenz_curve_.empty()) return;  // not initialised
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);

    begin_attractor_drawing();

    glLoadIdentity();
    gluLookAt(0, 0, static_cast<float>(-4.0f * double(p)), 0, 0, 0, 0, 1, 0);
    glRotatef(static_cast<float>(40.0f * double(p)), 0.2f, 0.1f, -0.9f);

    draw_sphere_dots(dot_batch_, sphere_dots_, fade);

    glLineWidth(pixels_.size(2.5f));
    const auto count = static_cast<std::int32_t>(lorenz_curve_.size());
    const int n = static_cast<int>(double(linear_ramp(p, 0.0f, 1.0f)) * count);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < n; ++i) {
        const double phase = 15.0f * double(p) + 2000.0f * double(i) / count;
        glColor4f(0, 0, 0, static_cast<float>(0.7f * double(fade) * (std::sin(phase) + 1.0) * 0.5f));
        glVertex3fv(&lorenz_curve_[i].x);
    }
    glEnd();
}

void LorenzSphere::release() {
    lorenz_curve_ = std::vector<Vec3>();
    sphere_dots_ = std::vector<Vec3>();
    dot_batch_.release();
}
