#pragma once
// 3x3 matrix, nine floats row by row. A default matrix is all zero.
#include "toolkit/vec3.h"

struct Mat3 {
    float m[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

    void set_values(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8);
    Mat3 set_diagonal(float a, float b, float c);
    // Transpose of Rz(gamma)*Ry(beta)*Rx(alpha); angles in radians.
    Mat3 set_rotation(float alpha, float beta, float gamma);
};

// Each component is the dot product of one matrix row with v.
inline Vec3 operator*(const Vec3& v, const Mat3& M) {
    const float* m = M.m;
    return Vec3(m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                m[6] * v.x + m[7] * v.y + m[8] * v.z);
}

inline Vec3 operator*=(Vec3& v, const Mat3& M) {
    v = v * M;
    return v;
}
