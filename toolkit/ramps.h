#pragma once
// Progress envelopes shared by the scenes.
#include <cmath>

// 0 below a, 1 above b, linear between.
inline float linear_ramp(float x, float a, float b) {
    if (x <= a) return 0.0f;
    if (x >= b) return 1.0f;
    return static_cast<float>((double(x) - a) / (double(b) - a));
}

// gain * sin(3.141592 * u) inside (a, b), clamped to [0, 1]; 0 outside.
// The constant is the single-precision value, not full-precision pi.
inline float sine_hump(float x, float a, float b, float gain) {
    if (x <= a || x >= b) return 0.0f;
    double v = gain * std::sin(double(3.141592f) * (double(x) - a) / (double(b) - a));
    if (v < 0.0) v = 0.0;
    if (v > 1.0) v = 1.0;
    return static_cast<float>(v);
}
