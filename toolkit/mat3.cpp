#include "toolkit/mat3.h"

#include <cmath>

void Mat3::set_values(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8) {
    const float v[9] = {m0, m1, m2, m3, m4, m5, m6, m7, m8};
    for (int i = 0; i < 9; ++i) m[i] = v[i];
}

Mat3 Mat3::set_diagonal(float a, float b, float c) {
    set_values(a, 0, 0, 0, b, 0, 0, 0, c);
    return *this;
}

Mat3 Mat3::set_rotation(float alpha, float beta, float gamma) {
    const double sa = std::sin(double(alpha)), ca = std::cos(double(alpha));
    const double sb = std::sin(double(beta)), cb = std::cos(double(beta));
    const double sg = std::sin(double(gamma)), cg = std::cos(double(gamma));
    set_values(float(cg * cb), float(sg * cb), float(-sb), float(cg * sb * sa - sg * ca), float(sg * sb * sa + cg * ca),
               float(cb * sa), float(cg * sb * ca + sg * sa), float(sg * sb * ca - cg * sa), float(cb * ca));
    return *this;
}
