#pragma once
// Text from display lists: a bitmap font for flat screen text (the waiting
// frame, the debug overlay) and a filled-outline font for text that lives in
// the 3D scene (title, greetings). The glyphs come from a FontSource the
// platform supplies; everything here is plain GL/GLU.
#include <GL/gl.h>

#include "toolkit/glyph_shape.h"

// Where the glyphs come from. Character codes are single bytes of the
// Western (Windows-1252) code page.
class FontSource {
public:
    virtual ~FontSource() = default;
    // The bitmap-font glyph of `code` rasterised at an em height of
    // pixel_height pixels. False when the source cannot give one.
    virtual bool bitmap_glyph(int code, int pixel_height, GlyphBitmap& out) = 0;
    // The outline-font glyph of `code` in em units.
    virtual bool outline_glyph(int code, GlyphShape& out) = 0;
};

// The measurements of one outline glyph, in em units: the black box, its
// upper left corner relative to the pen position, and the pen movement.
struct GlyphMetricsFloat {
    float black_box_x = 0.0f, black_box_y = 0.0f;
    float origin_x = 0.0f, origin_y = 0.0f;
    float cell_inc_x = 0.0f, cell_inc_y = 0.0f;
};

constexpr int BITMAP_FONT_FIRST = 32;
constexpr int BITMAP_FONT_COUNT = 96;    // codes 32 to 127
constexpr int OUTLINE_FONT_COUNT = 256;  // codes 0 to 254 hold glyphs
constexpr int OUTLINE_FONT_GLYPHS = 255;

// The bitmap font's em height in pixels for a picture `width` pixels wide:
// 60 at 1024, 75 at 1280.
int bitmap_font_pixel_height(int width);

#include <array>

// The show's two fonts as display lists of the GL context they are built
// in; before build (and after release) drawing them draws nothing.
class Fonts {
public:
    // Builds both sets of lists in the current GL context. A glyph the
    // source cannot give becomes an empty list that does not move the pen.
    void build(FontSource& source, int width);
    void release();  // deletes the lists; a second release is harmless
    bool built() const { return built_; }

    // Bitmap text starting at the raster position (x, y), in the current colour.
    void draw_bitmap_text(float x, float y, const char* text) const;
    // Filled glyphs in the z = 0 plane from the model-view origin along +x;
    // the model-view is left moved on by the text's advance.
    void draw_outline_text(const char* text) const;
    // One black line of the debug overlay; line 0 is the top line.
    void draw_overlay_line(const char* text, int line) const;

    GLuint bitmap_font_base() const { return bitmap_font_base_; }
    GLuint outline_font_base() const { return outline_font_base_; }
    // Filled for the first 255 codes when the outline lists are built.
    const GlyphMetricsFloat& glyph_metrics(int code) const { return glyph_metrics_[code]; }

private:
    void build_bitmap_font(FontSource& source, int width);
    void build_outline_font(FontSource& source);

    bool built_ = false;
    GLuint bitmap_font_base_ = 0;
    GLuint outline_font_base_ = 0;
    std::array<GlyphMetricsFloat, OUTLINE_FONT_COUNT> glyph_metrics_{};
};
