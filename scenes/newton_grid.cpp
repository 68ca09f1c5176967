#include "scenes/newton_grid.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "toolkit/ramps.h"
#include "toolkit/square_vertices.h"
#include "toolkit/vec3.h"

namespace {
float quarter_pulse(float p) {
    if (p <= 0.25f) return sine_hump(p, 0.0f, 0.25f, 8.0f);
    if (p <= 0.5f) return sine_hump(p, 0.25f, 0.5f, 8.0f);
    if (p <= 0.75f) return sine_hump(p, 0.5f, 0.75f, 8.0f);
    if (p <= 1.0f) return sine_hump(p, 0.75f, 1.0f, 8.0f);
    return 0.0f;
}
}  // namespace

Complex Complex::operator/(const Complex& y) const {
    const double n = double(y.re) * y.re + double(y.im) * y.im;
    if (n < double(0.00001f)) return Complex(1000000.0f, 1000000.0f);
    const double inv = 1.0 / n;
    return Complex(static_cast<float>((double(re) * y.re + double(im) * y.im) * inv),
                   static_cast<float>((double(im) * y.re - double(re) * y.im) * inv));
}

float Complex::angle_value() const {
    const double ratio = double(im) / double(re);
    if (std::isnan(ratio)) return 0.0f;
    return static_cast<float>(std::atan(ratio));
}

int newton_quarter(float p) {
    if (p <= 0.25f) return 0;
    if (p <= 0.5f) return 1;
    if (p <= 0.75f) return 2;
    return 3;
}

float newton_parameter(int quarter, float p) {
    switch (quarter) {
    case 0: return static_cast<float>(4.0f * double(p));
    case 1: return static_cast<float>(7.0f * (double(p) - 0.5f) + 1.0f);
    case 2: return static_cast<float>(3.0f * (double(p) - 0.75f) + 0.5f);
    default: return p;
    }
}

Complex newton_step(int quarter, const Complex& z, float s) {
    const Complex z2 = z * z;
    const Complex z3 = z2 * z;
    Complex n, d;
    switch (quarter) {
    case 0: {
        const Complex z4 = z3 * z;
        n = z4 * -2.0f + z3 + z2 - z * 2.0f - Complex(static_cast<float>(15.0f * double(s)), 0.0f);
        d = z3 * -8.0f + z2 * 3.0f + z * 2.0f - Complex(2.0f, 0.0f);
        break;
    }
    case 1: {
        const float a = static_cast<float>(3.0f * double(s) + 1.0f);
        n = z3 * a - Complex(1.0f, 0.0f);
        d = z2 * 3.0f;
        break;
    }
    case 2: {
        const float b = static_cast<float>(double(s) - 0.5f);
        const Complex z4 = z3 * z;
        n = z4 + z3 - Complex(1.0f, 0.0f);
        d = z3 * static_cast<float>(8.0f * double(b)) + z2 * 3.0f;
        break;
    }
    default:
        n = z3 + z2 * 2.0f + z + Complex(3.0f, static_cast<float>(25.0f * double(s)));
        d = z2 * 3.0f + z * 4.0f + Complex(static_cast<float>(6.0f * double(s) + 0.25f), 0.0f);
        break;
    }
    return z - n / d;
}

float newton_cell_value(int quarter, Complex z, float s) {
    for (int step = 0; step < NEWTON_STEPS; ++step) z = newton_step(quarter, z, s);
    return static_cast<float>(0.2f * double(z.angle_value()));
}

void NewtonGrid::fill_values(float p) {
    const int quarter = newton_quarter(p);
    const float s = newton_parameter(quarter, p);
    const float pitch = 0.01f * 2.0f;
    for (int i = 0; i < NEWTON_GRID; ++i)
        for (int j = 0; j < NEWTON_GRID; ++j)
            newton_values_[i * NEWTON_GRID + j] = newton_cell_value(
                quarter, Complex(static_cast<float>(double(pitch) * j), static_cast<float>(double(pitch) * i)), s);
}

void NewtonGrid::emit_grid() const {
    for (int i = 0; i < NEWTON_GRID; ++i) {
        for (int j = 0; j < NEWTON_GRID; ++j) {
            const Vec3 ctr =
                Vec3(static_cast<float>(j * double(0.01f) - 0.5f), static_cast<float>(i * double(0.01f) - 0.5f), 0.0f) *
                130.0f;
            const float h = static_cast<float>(0.2f - 2.5f * double(newton_values_[i * NEWTON_GRID + j]));
            emit_square_vertices(ctr, h);
        }
    }
}
void NewtonGrid::init() { newton_values_.assign(NEWTON_GRID * NEWTON_GRID, 0.0f); }

void NewtonGrid::render(float p) {
    if (newton_values_.size() != NEWTON_GRID * NEWTON_GRID) return;  // not initialised
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);

    glLoadIdentity();
    gluLookAt(0, 0, -160, 0, 0, 0, 0, 1, 0);
    glRotatef(static_cast<float>(30.0f * double(p)), 0.2f, 0.1f, 0.54f);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);

    const float pulse = quarter_pulse(p);
    fill_values(p);

    glBegin(GL_QUADS);
    glColor4f(0, 0, 0, static_cast<float>(double(pulse) * fade));
    emit_grid();
    glEnd();
}

void NewtonGrid::release() {
    newton_values_.clear();
    newton_values_.shrink_to_fit();
}
