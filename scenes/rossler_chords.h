#pragma once
// A Rössler trajectory growing as a web of thin chords, each joining a
// point to the one ten steps on, inside a shell of grey dots. The view
// cross-dissolves from a camera backing away from the centre into one that
// rides along the trajectory.
#include <cstdint>
#include <span>

#include "toolkit/vec3.h"

constexpr std::int32_t ROSSLER_POINTS = 10000;
constexpr std::int32_t ROSSLER_DOTS = 4000;
constexpr std::int32_t ROSSLER_CHORD_SPAN = 10;  // points between chord ends

// One explicit Euler step (dt 0.02, a = b = 0.2, c = 5.7) of the unscaled
// state, in single precision.
Vec3 rossler_step(const Vec3& s);

// The riding camera's eye at progress p: 100 p points along the stored
// trajectory from its start index, interpolated between neighbours.
Vec3 rossler_ride_eye(float p);

void init_rossler_chords();
void render_rossler_chords(float p);
void release_rossler_chords();

// Read-only views for tests (empty before the initialiser).
std::span<const Vec3> rossler_curve_points();
std::span<const Vec3> rossler_sphere_dots();
