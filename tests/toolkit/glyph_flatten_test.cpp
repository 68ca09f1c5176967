#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/glyph_shape.h"

namespace {
// Distance from p to the closed polyline.
double distance_to_polyline(GlyphPoint p, const std::vector<GlyphPoint>& line) {
    double best = 1e9;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const GlyphPoint a = line[i], b = line[(i + 1) % line.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

OutlineContour curve_contour(OutlineSegment::Kind kind) {
    OutlineContour c;
    c.start = {0, 0};
    OutlineSegment curve;
    curve.kind = kind;
    curve.control[0] = {0.1, 0.9};
    curve.control[1] = {0.9, 0.9};
    curve.end = {1, 0};
    OutlineSegment back;
    back.end = {0, 0};
    c.segments = {curve, back};
    return c;
}

GlyphPoint on_curve(OutlineSegment::Kind kind, double t) {
    const double s = 1 - t;
    if (kind == OutlineSegment::QUADRATIC) return {2 * s * t * 0.1 + t * t, 2 * s * t * 0.9};
    return {3 * s * s * t * 0.1 + 3 * s * t * t * 0.9 + t * t * t, 3 * s * s * t * 0.9 + 3 * s * t * t * 0.9};
}
}  // namespace

// Every point of the true curve lies within the flatness of the chords, for
// a coarse and a fine tolerance, for both curve kinds.
TEST(FlattenGlyph, ChordsStayWithinFlatness) {
    for (auto kind : {OutlineSegment::QUADRATIC, OutlineSegment::CUBIC})
        for (double flatness : {0.01, GLYPH_FLATNESS}) {
            GlyphShape shape;
            shape.contours = {curve_contour(kind)};
            const auto lines = flatten_glyph(shape, flatness);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_GT(lines[0].size(), 4u);
            for (int i = 0; i <= 200; ++i)
                EXPECT_LE(distance_to_polyline(on_curve(kind, i / 200.0), lines[0]), flatness * 1.01)
                    << "kind " << kind << " flatness " << flatness << " t " << i / 200.0;
        }
}

TEST(FlattenGlyph, FinerToleranceGivesMoreChords) {
    GlyphShape shape;
    shape.contours = {curve_contour(OutlineSegment::QUADRATIC)};
    EXPECT_GT(flatten_glyph(shape, 0.0001)[0].size(), flatten_glyph(shape, 0.01)[0].size());
}

// Straight contours keep their corners; the point closing the contour and
// repeated points are dropped; contours too small to enclose area vanish.
TEST(FlattenGlyph, KeepsCornersAndDropsRepeats) {
    OutlineContour square;
    square.start = {0, 0};
    for (GlyphPoint p : {GlyphPoint{1, 0}, GlyphPoint{1, 0}, GlyphPoint{1, 1}, GlyphPoint{0, 1}, GlyphPoint{0, 0}}) {
        OutlineSegment s;
        s.end = p;
        square.segments.push_back(s);
    }
    OutlineContour sliver;
    sliver.start = {0, 0};
    OutlineSegment there;
    there.end = {1, 1};
    sliver.segments = {there, OutlineSegment()};
    GlyphShape shape;
    shape.contours = {square, sliver};
    const auto lines = flatten_glyph(shape);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 4u);
    EXPECT_EQ(lines[0][2].x, 1.0);
    EXPECT_EQ(lines[0][2].y, 1.0);
}
