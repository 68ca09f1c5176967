#pragma once
// A flat 100 x 100 grid of black squares; each cell is a point of the
// complex plane iterated through a time-dependent root-finding map, and the
// angle of its last iterate sets the size of its square. Four quarters of
// the window, four maps, each faded in and out as a pulse of its own.
#include <vector>

#include "scenes/scene.h"

// Single-precision complex number; every operation rounds its result to
// floats.
struct Complex {
    float re = 0.0f, im = 0.0f;

    Complex() = default;
    Complex(float re_, float im_) : re(re_), im(im_) {}

    Complex operator+(const Complex& b) const { return Complex(re + b.re, im + b.im); }
    Complex operator-(const Complex& b) const { return Complex(re - b.re, im - b.im); }
    Complex operator*(float s) const {
        return Complex(static_cast<float>(double(re) * s), static_cast<float>(double(im) * s));
    }
    Complex operator*(const Complex& b) const {
        return Complex(static_cast<float>(double(re) * b.re - double(im) * b.im),
                       static_cast<float>(double(re) * b.im + double(im) * b.re));
    }
    // Guarded quotient: a divisor of squared magnitude below 0.00001 gives
    // the far point (1000000, 1000000).
    Complex operator/(const Complex& y) const;

    // atan(im / re) in [-pi/2, pi/2]; an undefined ratio (0/0, or both parts
    // overflowed to infinity) gives 0.
    float angle_value() const;
};

constexpr int NEWTON_GRID = 100;
constexpr int NEWTON_STEPS = 7;

// Which of the four maps applies at progress p (0..3).
int newton_quarter(float p);
// The parameter s the map of that quarter takes at progress p.
float newton_parameter(int quarter, float p);
// One step z - N(z)/D(z) of the given quarter's map with parameter s.
Complex newton_step(int quarter, const Complex& z, float s);
// The stored cell value: 0.2 times the angle of the seventh iterate of z.
float newton_cell_value(int quarter, Complex z, float s);

class NewtonGrid final : public Scene {
public:
    void init() override;  // the cell values, all 0
    void render(float p) override;
    void release() override;

    // The 10000 cell values of the last frame (null before init).
    const float* cell_values() const { return newton_values_.empty() ? nullptr : newton_values_.data(); }

private:
    void fill_values(float p);
    void emit_grid() const;

    // Rewritten in full every frame before it is drawn.
    std::vector<float> newton_values_;
};
