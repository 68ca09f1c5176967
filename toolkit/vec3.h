#pragma once
// Three-float vector used for all geometry. Values are stored as 32-bit
// floats; lengths are taken in double precision.
#include <cmath>

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(const Vec3& b) const { return Vec3(x + b.x, y + b.y, z + b.z); }
    constexpr Vec3 operator-(const Vec3& b) const { return Vec3(x - b.x, y - b.y, z - b.z); }
    constexpr Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
    Vec3 operator+=(const Vec3& b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }

    float length() const { return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z)); }

    // Normalises in place and returns the result; a zero vector stays zero.
    Vec3 normalize() {
        const float len = length();
        if (len == 0.0f) return Vec3();
        x /= len;
        y /= len;
        z /= len;
        return *this;
    }
};

inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a * (1.0f - t) + b * t; }

// theta from +z, phi about z from +x, both radians.
inline Vec3 spherical_point(float r, float theta, float phi) {
    return Vec3(static_cast<float>(r * std::sin(double(theta)) * std::cos(double(phi))),
                static_cast<float>(r * std::sin(double(theta)) * std::sin(double(phi))),
                static_cast<float>(r * std::cos(double(theta))));
}
