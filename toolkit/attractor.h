#pragma once
// What the attractor scenes share: a trajectory traced from their common
// start state, the shell of random dots around it, and the drawing state
// both are drawn with.
#include <cstdint>
#include <vector>

#include "toolkit/vec3.h"

// One step of an attractor's unscaled state.
using AttractorStep = Vec3 (*)(const Vec3&);

// count successive states of step from (0.03, 0.08, 0.01), each stored
// scaled by 0.1; the start state itself is not stored.
std::vector<Vec3> trace_attractor(std::int32_t count, AttractorStep step);

class ShowRandom;
// count points random_on_sphere(radius), in order (two draws each).
std::vector<Vec3> random_sphere_dots(ShowRandom& random, std::int32_t count, float radius);

// Untextured, alpha-blended, smoothed lines, no depth test.
void begin_attractor_drawing();

class PointBatch;
// The dots as 2-pixel black points at opacity 0.5 fade.
void draw_sphere_dots(PointBatch& points, const std::vector<Vec3>& dots, float fade);
