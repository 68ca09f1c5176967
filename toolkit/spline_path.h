#pragma once
// A C1-continuous curve through key points: a chain of cubic Hermite
// segments whose tangents are forward differences of the key points.
#include "toolkit/cursor_list.h"
#include "toolkit/vec3.h"

struct HermiteSegment {
    Vec3 P0, T0, T1, P1;  // start point, start tangent, end tangent, end point

    void set(const Vec3& p0, const Vec3& t0, const Vec3& t1, const Vec3& p1);
    Vec3 evaluate(float t) const;
};

class SplinePath {
public:
    void add_point(const Vec3& p);
    // The curve point for x in [0, 1]: key point k at x = k / (count - 1),
    // the last point for any x >= 1. Moves the list's cursor. An empty path
    // yields the origin.
    Vec3 evaluate(float x);
    int count() const { return count_; }

private:
    int count_ = 0;
    CursorList<Vec3> points_;
};
