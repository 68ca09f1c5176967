#pragma once
// A thick black line drawing itself along a Lorenz trajectory, its opacity
// rippling in bands, inside a shell of grey dots on a sphere of radius 5.
#include <cstdint>
#include <span>

#include "toolkit/vec3.h"

constexpr std::int32_t LORENZ_POINTS = 5000;
constexpr std::int32_t LORENZ_DOTS = 4000;

// One explicit Euler step (dt 0.01, sigma 10, rho 28, beta 8/3) of the
// unscaled state, in single precision.
Vec3 lorenz_step(const Vec3& s);

void init_lorenz_sphere();
void render_lorenz_sphere(float p);
void release_lorenz_sphere();

// Read-only views for tests (empty before the initialiser).
std::span<const Vec3> lorenz_curve_points();
std::span<const Vec3> lorenz_sphere_dots();
