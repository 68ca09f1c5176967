#pragma once
// The two foci that move through both streak velocity fields; the swirl
// part of each field follows the elliptic contours around them.
#include "toolkit/vec3.h"

struct StreakFoci {
    Vec3 a, b;
};

// Where the foci stand at progress p.
StreakFoci streak_foci(float p);

// |u - a| + |u - b|, each distance taken in double.
double distance_to_foci(const Vec3& u, const StreakFoci& foci);
