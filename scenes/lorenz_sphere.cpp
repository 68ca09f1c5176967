#include "scenes/lorenz_sphere.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "toolkit/ramps.h"

namespace {
// The trajectory, scaled by 0.1, in drawing order.
std::vector<Vec3> lorenz_curve;
std::int32_t lorenz_curve_count = 0;
// Points on the sphere of radius 5, continuing the random_unit sequence.
std::vector<Vec3> sphere_dots;
std::int32_t sphere_dot_count = 0;
}  // namespace

Vec3 lorenz_step(const Vec3& s) {
    const float x = s.x, y = s.y, z = s.z;
    return Vec3(x + 0.1f * (y - x),  // sigma * dt, 0.099999994
                y + 0.01f * (x * (28.0f - z) - y),
                z + 0.01f * (x * y - 2.6666667f * z));
}

void init_lorenz_sphere() {
    lorenz_curve_count = LORENZ_POINTS;
    sphere_dot_count = LORENZ_DOTS;

    lorenz_curve.resize(lorenz_curve_count);
    Vec3 state(0.03f, 0.08f, 0.01f);
    for (Vec3& point : lorenz_curve) {
        state = lorenz_step(state);
        point = state * 0.1f;
    }

    sphere_dots.resize(sphere_dot_count);
    for (Vec3& dot : sphere_dots) dot = random_on_sphere(5.0f);
}

void render_lorenz_sphere(float p) {
    if (lorenz_curve.empty()) return;  // not initialised
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);

    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glDisable(GL_DEPTH_TEST);

    glLoadIdentity();
    gluLookAt(0, 0, static_cast<float>(-4.0f * double(p)), 0, 0, 0, 0, 1, 0);
    glRotatef(static_cast<float>(40.0f * double(p)), 0.2f, 0.1f, -0.9f);

    glColor4f(0, 0, 0, static_cast<float>(0.5f * double(fade)));
    glPointSize(2);
    glBegin(GL_POINTS);
    for (const Vec3& dot : sphere_dots) glVertex3fv(&dot.x);
    glEnd();

    glLineWidth(2.5f);
    const int n = static_cast<int>(double(linear_ramp(p, 0.0f, 1.0f)) * lorenz_curve_count);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < n; ++i) {
        const double phase = 15.0f * double(p) + 2000.0f * double(i) / lorenz_curve_count;
        glColor4f(0, 0, 0, static_cast<float>(0.7f * double(fade) * (std::sin(phase) + 1.0) * 0.5f));
        glVertex3fv(&lorenz_curve[i].x);
    }
    glEnd();
}

void release_lorenz_sphere() {
    lorenz_curve = std::vector<Vec3>();
    sphere_dots = std::vector<Vec3>();
    lorenz_curve_count = 0;
    sphere_dot_count = 0;
}

std::span<const Vec3> lorenz_curve_points() { return lorenz_curve; }
std::span<const Vec3> lorenz_sphere_dots() { return sphere_dots; }
