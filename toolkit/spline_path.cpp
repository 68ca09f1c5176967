/*
 * Evaluates a smooth curve through stored key points. SplinePath::evaluate turns x into a segment
 * index and a fraction, reads three neighbouring points through the list's cursor and passes their
 * differences to a HermiteSegment as tangents. The end tangent p2 - p1 of one segment is the start
 * tangent of the next, which keeps the slope continuous at the joins.
 */
#include "toolkit/spline_path.h"

#include <cmath>

void HermiteSegment::set(const Vec3& p0, const Vec3& t0, const Vec3& t1, const Vec3& p1) {
    P0 = p0;
    T0 = t0;
    T1 = t1;
    P1 = p1;
}

Vec3 HermiteSegment::evaluate(float t) const {
    const float t2 = static_cast<float>(double(t) * t);
    const float t3 = static_cast<float>(double(t) * t * t);
    // At t = 0 the weights are 1, 0, 0, 0 and at t = 1 only h01 is 1, so the curve meets P0 and
    // P1.
    const float h00 = static_cast<float>(2.0 * t3 - 3.0 * t2 + 1.0);
    const float h10 = static_cast<float>(double(t3) - 2.0 * t2 + t);
    const float h01 = static_cast<float>(-2.0 * t3 + 3.0 * t2);
    const float h11 = static_cast<float>(double(t3) - t2);
    auto blend = [&](float p0, float t0, float p1, float t1) {
        return static_cast<float>(double(h00) * p0 + double(h10) * t0 + double(h01) * p1 + double(h11) * t1);
    };
    return Vec3(blend(P0.x, T0.x, P1.x, T1.x), blend(P0.y, T0.y, P1.y, T1.y), blend(P0.z, T0.z, P1.z, T1.z));
}

void SplinePath::add_point(const Vec3& p) {
    ++count_;
    points_.append(new Vec3(p));
}

Vec3 SplinePath::evaluate(float x) {
    if (points_.count() == 0) return Vec3();
    const int n = count_ - 1;
    const double nx = double(n) * x;
    // With five points and x = 0.625, nx is 2.5: segment 2 at t = 0.5, between points 2 and 3.
    const int i = static_cast<int>(std::floor(nx));
    // A failed advance stays on the last point, so the last segment has a
    // zero end tangent and i >= n gives the last point itself.
    points_.seek(i);
    const Vec3 p0 = points_.current();
    points_.advance();
    const Vec3 p1 = points_.current();
    points_.advance();
    const Vec3 p2 = points_.current();
    HermiteSegment segment;
    segment.set(p0, p1 - p0, p2 - p1, p1);
    return segment.evaluate(static_cast<float>(nx - i));
}
