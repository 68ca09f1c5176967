/*
 * Compiles two fonts into display lists, one list per character code, so that drawing a string is
 * a single glCallLists over its bytes. Bitmap glyphs are flipped and recorded with glBitmap, which
 * moves the raster position; outline glyphs are flattened, tessellated by GLU and followed by a
 * translation that moves the model-view. The draw methods differ accordingly: bitmap text starts
 * at a raster position, outline text at the current model-view origin. Building, drawing and
 * releasing need the same GL context to be current.
 */
#include "toolkit/text.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <vector>

int bitmap_font_pixel_height(int width) {
    // The font height is asked for as a negative character height, as the
    // integer product scaled by 1/1024 and truncated.
    const int height = static_cast<int>((width * -60) * (1.0 / 1024));
    // The cast truncates towards zero: width 1000 gives -58.59, then -58, so 58 pixels. Widths
    // below 18 would come out as 0 and are raised to 1.
    return std::max(1, -height);
}

namespace {
// ---- bitmap font ----

void compile_bitmap_glyph(const GlyphBitmap& glyph) {
    // glBitmap wants the rows from the bottom up.
    const int row_bytes = glyph.row_bytes();
    std::vector<GLubyte> bottom_up(glyph.bits.size());
    // Needs bits to hold exactly rows * row_bytes bytes, which build_bitmap_font checks before the
    // call.
    for (int row = 0; row < glyph.rows; ++row)
        std::memcpy(&bottom_up[std::size_t(glyph.rows - 1 - row) * row_bytes],
                    &glyph.bits[std::size_t(row) * row_bytes], row_bytes);
    // The origin counts from the bitmap's lower left corner: 10 rows with top = 8 put it 2 rows
    // up, on the baseline. With a null bitmap glBitmap still moves the raster position, so a blank
    // glyph keeps its advance.
    glBitmap(glyph.width, glyph.rows, float(-glyph.left), float(glyph.rows - glyph.top), glyph.advance, 0.0f,
             bottom_up.empty() ? nullptr : bottom_up.data());
}

}  // namespace

void Fonts::build_bitmap_font(FontSource& source, int width) {
    const int pixel_height = bitmap_font_pixel_height(width);
    bitmap_font_base_ = glGenLists(BITMAP_FONT_COUNT);
    // glBitmap unpacks its data while the list is compiled, so the pixel store must be right here
    // and can be restored afterwards. Rows are packed to whole bytes, hence the alignment of 1.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    GlyphBitmap glyph;
    for (int i = 0; i < BITMAP_FONT_COUNT; ++i) {
        glNewList(bitmap_font_base_ + i, GL_COMPILE);
        // A fresh record keeps the previous glyph's data from leaking into this one.
        glyph = GlyphBitmap();
        if (source.bitmap_glyph(BITMAP_FONT_FIRST + i, pixel_height, glyph) &&
            glyph.bits.size() == std::size_t(glyph.row_bytes()) * std::max(0, glyph.rows))
            compile_bitmap_glyph(glyph);
        glEndList();
    }
    glPopClientAttrib();
}

namespace {
// ---- outline font ----

using TessVertex = std::array<GLdouble, 3>;

// Vertices the tessellator makes where edges cross; they must outlive the
// polygon, so they live in a deque (stable addresses).
struct TessScratch {
    std::deque<TessVertex> combined;
};

void GLAPIENTRY tess_begin(GLenum mode) { glBegin(mode); }
void GLAPIENTRY tess_end() { glEnd(); }
// The pointer is the last argument of gluTessVertex, or the one tess_combine handed out.
void GLAPIENTRY tess_vertex(void* data) { glVertex3dv(static_cast<const GLdouble*>(data)); }
void GLAPIENTRY tess_combine(const GLdouble coords[3], void* /*vertex_data*/[4], const GLfloat /*weight*/[4],
                             void** out, void* polygon_data) {
    auto* scratch = static_cast<TessScratch*>(polygon_data);
    scratch->combined.push_back({coords[0], coords[1], coords[2]});
    *out = scratch->combined.back().data();
}
void GLAPIENTRY tess_error(GLenum /*error*/) {}

GLUtesselator* make_tessellator() {
    GLUtesselator* tess = gluNewTess();
    if (!tess) return nullptr;
    using Callback = void(GLAPIENTRY*)();
    // GLU takes all callbacks through one generic function type, so each is cast; GLU calls it
    // back with the signature its enum prescribes.
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Callback>(tess_begin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<Callback>(tess_end));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<Callback>(tess_vertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(tess_combine));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<Callback>(tess_error));
    // TrueType contours overlap (accents, joined strokes): fill by non-zero winding.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    // The glyphs lie in the z = 0 plane, so the normal is given rather than left for GLU to work
    // out.
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    return tess;
}

GlyphMetricsFloat measure(const std::vector<std::vector<GlyphPoint>>& polylines, double advance) {
    GlyphMetricsFloat m;
    m.cell_inc_x = float(advance);
    if (polylines.empty()) return m;
    // The box grows from the first point, so the first contour must not be empty. A glyph with no
    // contours has returned above with just its advance.
    double min_x = polylines[0][0].x, max_x = min_x, min_y = polylines[0][0].y, max_y = min_y;
    for (const auto& line : polylines)
        for (GlyphPoint p : line) {
            min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
        }
    m.black_box_x = float(max_x - min_x);
    m.black_box_y = float(max_y - min_y);
    m.origin_x = float(min_x);
    m.origin_y = float(max_y);
    return m;
}

// Compiles the filled glyph, then the pen movement; returns its metrics.
GlyphMetricsFloat compile_outline_glyph(GLUtesselator* tess, const GlyphShape& shape) {
    const auto polylines = flatten_glyph(shape);
    // Filled completely before an address is taken: GLU keeps the pointers until
    // gluTessEndPolygon, and a growing vector would move its elements.
    std::vector<TessVertex> vertices;
    for (const auto& line : polylines)
        for (GlyphPoint p : line) vertices.push_back({p.x, p.y, 0.0});
    if (!polylines.empty()) {
        TessScratch scratch;
        glNormal3f(0.0f, 0.0f, 1.0f);
        gluTessBeginPolygon(tess, &scratch);
        // Runs on across contours, because vertices holds them end to end.
        std::size_t next = 0;
        for (const auto& line : polylines) {
            gluTessBeginContour(tess);
            for (std::size_t i = 0; i < line.size(); ++i, ++next)
                gluTessVertex(tess, vertices[next].data(), vertices[next].data());
            gluTessEndContour(tess);
        }
        gluTessEndPolygon(tess);
    }
    // Recorded in the list and not undone, so the next glyph called starts where this one's
    // advance ends.
    glTranslatef(float(shape.advance), 0.0f, 0.0f);
    return measure(polylines, shape.advance);
}

}  // namespace

void Fonts::build_outline_font(FontSource& source) {
    outline_font_base_ = glGenLists(OUTLINE_FONT_COUNT);
    GLUtesselator* tess = make_tessellator();
    GlyphShape shape;
    for (int code = 0; code < OUTLINE_FONT_GLYPHS; ++code) {
        glyph_metrics_[code] = GlyphMetricsFloat();
        shape = GlyphShape();
        glNewList(outline_font_base_ + code, GL_COMPILE);
        if (tess && source.outline_glyph(code, shape)) glyph_metrics_[code] = compile_outline_glyph(tess, shape);
        glEndList();
    }
    if (tess) gluDeleteTess(tess);
}

void Fonts::build(FontSource& source, int width) {
    // Frees the lists of an earlier build, whose base names would otherwise be overwritten and
    // lost.
    release();
    build_bitmap_font(source, width);
    build_outline_font(source);
    built_ = true;
}

void Fonts::release() {
    if (!built_) return;
    glDeleteLists(bitmap_font_base_, BITMAP_FONT_COUNT);
    glDeleteLists(outline_font_base_, OUTLINE_FONT_COUNT);
    bitmap_font_base_ = outline_font_base_ = 0;
    built_ = false;
}

void Fonts::draw_bitmap_text(float x, float y, const char* text) const {
    // GL transforms this point by the current matrices and latches the current colour with it, so
    // both must be set before the call.
    glRasterPos2f(x, y);
    glPushAttrib(GL_LIST_BIT);
    // Shifts the base so that code 32 hits the first list: 'A' (65) calls base + 33. If the base
    // is below 32 the unsigned subtraction wraps, and adding the code wraps it back.
    glListBase(bitmap_font_base_ - BITMAP_FONT_FIRST);
    glCallLists(GLsizei(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

void Fonts::draw_outline_text(const char* text) const {
    // Saves the list base only; the translations made by the glyphs stay in the model-view.
    glPushAttrib(GL_LIST_BIT);
    glListBase(outline_font_base_);
    glCallLists(GLsizei(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

// Replaces the model-view and leaves texturing, blending and depth testing off, so the caller must
// set up again whatever it draws next.
void Fonts::draw_overlay_line(const char* text, int line) const {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(0.0f, 0.0f, 0.0f);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glTranslatef(0.0f, 0.0f, -5.0f);
    draw_bitmap_text(-2.7f, static_cast<float>(1.45 - 0.35 * line), text);
}
