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

extern GLuint bitmap_font_base;
extern GLuint outline_font_base;
extern GlyphMetricsFloat glyph_metrics[OUTLINE_FONT_COUNT];

// The bitmap font's em height in pixels for a picture `width` pixels wide:
// 60 at 1024, 75 at 1280.
int bitmap_font_pixel_height(int width);

// Builds both sets of lists in the current GL context. A glyph the source
// cannot give becomes an empty list that does not move the pen.
void build_fonts(FontSource& source, int width);
void delete_fonts();

// Bitmap text starting at the raster position (x, y), in the current colour.
void draw_bitmap_text(float x, float y, const char* text);
// Filled glyphs in the z = 0 plane from the model-view origin along +x; the
// model-view is left moved on by the text's advance.
void draw_outline_text(const char* text);
// One black line of the debug overlay; line 0 is the top line.
void draw_overlay_line(const char* text, int line);
