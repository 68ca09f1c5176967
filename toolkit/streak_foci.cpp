/*
 * Derives two moving foci from sines and cosines of progress, and sums a point's distances to
 * them, a sum that is constant on an ellipsoid around both.
 */
#include "toolkit/streak_foci.h"

#include <cmath>

namespace {
// Components are widened before subtracting, so the differences are not rounded to float.
double distance(const Vec3& a, const Vec3& b) {
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

StreakFoci streak_foci(float p) {
    return StreakFoci{
        Vec3(float(7 * std::cos(24.0 * p) + 3 * std::sin(13.5 * p)), float(7 * std::cos(56.0 * p + 0.2)),
             float(7 * std::cos(15.0 * p))),
        Vec3(float(5 * std::cos(17.0 * p)), float(19 * std::cos(26.0 * p)), float(7 * std::cos(11.0 * p)))};
}

double distance_to_foci(const Vec3& u, const StreakFoci& foci) { return distance(u, foci.a) + distance(u, foci.b); }
