#include "toolkit/glyph_shape.h"

#include <algorithm>
#include <cmath>

namespace {
double distance(GlyphPoint a, GlyphPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Chords needed so that a curve whose second derivative is bounded by
// `bend` stays within `flatness`: the chord error is at most bend h^2 / 8.
int chord_count(double bend, double flatness) {
    const double n = std::ceil(std::sqrt(bend / (8.0 * flatness)));
    return std::clamp(static_cast<int>(n), 1, 1024);
}

void add_quadratic(std::vector<GlyphPoint>& out, GlyphPoint p0, GlyphPoint p1, GlyphPoint p2, double flatness) {
    const GlyphPoint d{p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y};
    const int n = chord_count(2.0 * std::hypot(d.x, d.y), flatness);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, s = 1.0 - t;
        out.push_back({s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x, s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
    }
}

void add_cubic(std::vector<GlyphPoint>& out, GlyphPoint p0, GlyphPoint p1, GlyphPoint p2, GlyphPoint p3,
               double flatness) {
    const double d1 = std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y);
    const double d2 = std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y);
    const int n = chord_count(6.0 * std::max(d1, d2), flatness);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, s = 1.0 - t;
        const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, e = t * t * t;
        out.push_back({a * p0.x + b * p1.x + c * p2.x + e * p3.x, a * p0.y + b * p1.y + c * p2.y + e * p3.y});
    }
}

std::vector<GlyphPoint> flatten_contour(const OutlineContour& contour, double flatness) {
    std::vector<GlyphPoint> points{contour.start};
    for (const OutlineSegment& segment : contour.segments) {
        const GlyphPoint from = points.back();
        switch (segment.kind) {
        case OutlineSegment::LINE: points.push_back(segment.end); break;
        case OutlineSegment::QUADRATIC: add_quadratic(points, from, segment.control[0], segment.end, flatness); break;
        case OutlineSegment::CUBIC:
            add_cubic(points, from, segment.control[0], segment.control[1], segment.end, flatness);
            break;
        }
    }
    // Coincident neighbours give the tessellator zero-length edges.
    std::vector<GlyphPoint> kept;
    for (GlyphPoint p : points)
        if (kept.empty() || distance(kept.back(), p) > 0.0) kept.push_back(p);
    while (kept.size() > 1 && distance(kept.front(), kept.back()) == 0.0) kept.pop_back();
    return kept;
}
}  // namespace

std::vector<std::vector<GlyphPoint>> flatten_glyph(const GlyphShape& shape, double flatness) {
    std::vector<std::vector<GlyphPoint>> polylines;
    for (const OutlineContour& contour : shape.contours) {
        std::vector<GlyphPoint> points = flatten_contour(contour, flatness);
        if (points.size() >= 3) polylines.push_back(std::move(points));
    }
    return polylines;
}
