#include "scenes/rossler_chords.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "toolkit/attractor.h"
#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"

namespace {
// Where along the trajectory the riding camera starts.
constexpr std::int32_t ride_start_index = 2480;
}  // namespace

// The whole picture once, from one eye, at the given opacity.
void RosslerChords::draw_view(const Vec3& eye, const Vec3& centre, float p, float opacity) {
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, 0, 1, 0);
    glRotatef(static_cast<float>(40.0f * double(p)), 0.2f, 0.1f, -0.9f);
    glRotatef(static_cast<float>(80.0f * double(p) * p), -1, 0, 0);

    draw_sphere_dots(dot_batch_, rossler_dots_, opacity);

    const int n = static_cast<int>(double(linear_ramp(p, 0.0f, 1.0f)) * curve_count());
    glLineWidth(pixels_.size(1));
    glColor4f(0, 0, 0, static_cast<float>(0.4f * double(opacity)));
    glBegin(GL_LINES);
    for (int i = 0; i < n; ++i) {
        glVertex3fv(&rossler_curve_[i].x);
        glVertex3fv(&rossler_curve_[(i + ROSSLER_CHORD_SPAN) % curve_count()].x);
    }
    glEnd();
}

Vec3 rossler_step(const Vec3& s) {
    const float x = s.x, y = s.y, z = s.z;
    return Vec3(x - 0.02f * (z + y), y + 0.02f * (x + 0.2f * y), z + 0.02f * (0.2f + z * (x - 5.7f)));
}

Vec3 RosslerChords::ride_eye(float p) const {
    if (rossler_curve_.empty()) return Vec3();
    const float pos = static_cast<float>(double(curve_count()) * p * double(0.01f) + ride_start_index);
    const int idx = static_cast<int>(pos);
    const float frac = pos - static_cast<float>(idx);
    const Vec3& p0 = rossler_curve_[idx % curve_count()];
    const Vec3& p1 = rossler_curve_[(idx + 1) % curve_count()];
    return p0 + (p1 - p0) * frac;
}

void RosslerChords::init() {
    rossler_curve_ = trace_attractor(ROSSLER_POINTS, rossler_step);
    rossler_dots_ = random_sphere_dots(random_, ROSSLER_DOTS, 5.0f);
}

void RosslerChords::render(float p) {
    if (rossler_curve_.empty()) return;  // not initialised
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);

    begin_attractor_drawing();

    const float ride = linear_ramp(p, 0.45f, 0.55f);
    const Vec3 riding_eye = ride_eye(p);
    const Vec3 fixed_eye(0.0f, 0.0f, static_cast<float>(-6.0f * double(p)));
    const Vec3 centre;

    if (ride <= 0.001f) {
        draw_view(fixed_eye, centre, p, fade);
    } else if (ride < 0.999f) {
        draw_view(fixed_eye, centre, p, static_cast<float>((1.0 - ride) * fade));
        draw_view(riding_eye, centre, p, static_cast<float>(double(ride) * fade));
    } else {
        draw_view(riding_eye, centre, p, fade);
    }
}

void RosslerChords::release() {
    rossler_curve_ = std::vector<Vec3>();
    rossler_dots_ = std::vector<Vec3>();
    dot_batch_.release();
}
