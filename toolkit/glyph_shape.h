#pragma once
// Glyph data as the fonts are built from it, independent of where it came
// from: outlines in em units (the em square is one unit, y up, origin on the
// baseline at the pen position) and 1-bit bitmaps in pixels.
#include <cstdint>
#include <vector>

struct GlyphPoint {
    double x = 0.0, y = 0.0;
};

// One piece of a contour, from the end of the previous piece (or the
// contour's start) to `end`.
struct OutlineSegment {
    enum Kind { LINE, QUADRATIC, CUBIC };
    Kind kind = LINE;
    GlyphPoint control[2];  // QUADRATIC uses control[0], CUBIC both
    GlyphPoint end;
};

// A closed contour: the last segment leads back towards `start`.
struct OutlineContour {
    GlyphPoint start;
    std::vector<OutlineSegment> segments;
};

struct GlyphShape {
    std::vector<OutlineContour> contours;
    double advance = 0.0;  // pen movement along +x, em units
};

// A glyph rasterised at one pixel size, one bit per pixel, most significant
// bit first, each row padded to whole bytes, rows from the top down.
struct GlyphBitmap {
    int width = 0, rows = 0;
    int left = 0;          // pixels from the pen position to the left column
    int top = 0;           // pixels from the baseline up to the top row
    float advance = 0.0f;  // pen movement in pixels
    std::vector<std::uint8_t> bits;

    int row_bytes() const { return (width + 7) / 8; }
};

// The largest distance a flattened curve may stray from the true curve:
// about one design unit of a 2048-unit em.
constexpr double GLYPH_FLATNESS = 1.0 / 2048.0;

// Each contour as a closed polyline (the closing point is not repeated),
// curves cut into chords that stay within `flatness` of the curve.
std::vector<std::vector<GlyphPoint>> flatten_glyph(const GlyphShape& shape, double flatness = GLYPH_FLATNESS);
