#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include <cstring>

#include "platform/offscreen_gl.h"
#include "toolkit/text.h"

namespace {
// Every glyph a solid block: bitmaps 3 x 4 pixels moving the pen 5 pixels;
// outlines two overlapping squares of the same orientation, advance 0.5.
class BlockFontSource : public FontSource {
public:
    int last_pixel_height = 0;
    bool bitmap_glyph(int code, int pixel_height, GlyphBitmap& out) override {
        last_pixel_height = pixel_height;
        if (code == 'x') return false;
        out.width = 3;
        out.rows = 4;
        out.top = 4;
        out.advance = 5.0f;
        out.bits.assign(4, 0xE0);
        if (code == '^') out.bits = {0xE0, 0, 0, 0};  // only the top row
        return true;
    }
    bool outline_glyph(int code, GlyphShape& out) override {
        if (code == 'x') return false;
        out.contours = {square(0.0, 0.0, 0.4), square(0.2, 0.0, 0.4)};
        out.advance = 0.5;
        return true;
    }
    static OutlineContour square(double x, double y, double size) {
        OutlineContour c;
        c.start = {x, y};
        for (GlyphPoint p :
             {GlyphPoint{x + size, y}, GlyphPoint{x + size, y + size}, GlyphPoint{x, y + size}, GlyphPoint{x, y}}) {
            OutlineSegment s;
            s.end = p;
            c.segments.push_back(s);
        }
        return c;
    }
};

class TextListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(64, 64, &error)) << error;
        fonts.build(source, 1024);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override { fonts.release(); }
    Fonts fonts;
    float modelview_x() {
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return m[12];
    }
    float raster_x() {
        GLfloat pos[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, pos);
        return pos[0];
    }
    OffscreenGL gl;
    BlockFontSource source;
};
}  // namespace

TEST(BitmapFontHeight, ScalesWithWidth) {
    const int cases[][2] = {{1024, 60}, {1280, 75}, {800, 46}, {128, 7}, {1, 1}};
    for (const auto& c : cases) EXPECT_EQ(bitmap_font_pixel_height(c[0]), c[1]) << c[0];
}

TEST_F(TextListsTest, BuildsTheListsAndMetrics) {
    EXPECT_EQ(source.last_pixel_height, 60);
    EXPECT_TRUE(glIsList(fonts.bitmap_font_base()));
    EXPECT_TRUE(glIsList(fonts.bitmap_font_base() + BITMAP_FONT_COUNT - 1));
    EXPECT_TRUE(glIsList(fonts.outline_font_base() + OUTLINE_FONT_GLYPHS - 1));
    EXPECT_FLOAT_EQ(fonts.glyph_metrics('A').cell_inc_x, 0.5f);
    EXPECT_FLOAT_EQ(fonts.glyph_metrics('A').black_box_x, 0.6f);
    EXPECT_FLOAT_EQ(fonts.glyph_metrics('A').black_box_y, 0.4f);
    EXPECT_FLOAT_EQ(fonts.glyph_metrics('A').origin_y, 0.4f);
    EXPECT_EQ(fonts.glyph_metrics(255).cell_inc_x, 0.0f) << "code 255 has no glyph";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Each outline glyph leaves the model-view moved on by its advance; a glyph
// the source could not give does not move it; empty text changes nothing.
TEST_F(TextListsTest, OutlineTextAdvancesTheModelView) {
    fonts.draw_outline_text("");
    EXPECT_EQ(modelview_x(), 0.0f);
    fonts.draw_outline_text("AB");
    EXPECT_FLOAT_EQ(modelview_x(), 1.0f);
    fonts.draw_outline_text("x");
    EXPECT_FLOAT_EQ(modelview_x(), 1.0f);
    GLint list_base = -1;
    glGetIntegerv(GL_LIST_BASE, &list_base);
    EXPECT_EQ(list_base, 0) << "the list base is restored";
}

TEST_F(TextListsTest, BitmapTextMovesTheRasterPosition) {
    fonts.draw_bitmap_text(-1.0f, -1.0f, "");
    EXPECT_FLOAT_EQ(raster_x(), 0.0f);
    fonts.draw_bitmap_text(-1.0f, -1.0f, "abc");
    EXPECT_FLOAT_EQ(raster_x(), 15.0f);
}

// Bitmap rows arrive top-down and stand upright on screen, the glyph's
// bottom row on the raster position.
TEST_F(TextListsTest, BitmapGlyphsStandUpright) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);
    fonts.draw_bitmap_text(-1.0f, -1.0f, "^");
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    auto red = [&](int x, int y) { return rgba[(std::size_t(y) * 64 + x) * 4]; };
    EXPECT_EQ(red(1, 3), 0);    // the top row
    EXPECT_EQ(red(1, 0), 255);  // the bottom row is blank
    EXPECT_EQ(red(3, 3), 255);  // three pixels wide
}

// Overlapping contours fill their union (non-zero winding): the overlap of
// the two squares is filled, not a hole.
TEST_F(TextListsTest, OverlappingContoursFillTheirUnion) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);
    glTranslatef(-1.0f, -1.0f, 0.0f);
    glScalef(2.0f, 2.0f, 1.0f);  // one em fills the picture
    fonts.draw_outline_text("A");
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    auto red = [&](double ex, double ey) { return rgba[(std::size_t(ey * 64) * 64 + std::size_t(ex * 64)) * 4]; };
    EXPECT_EQ(red(0.1, 0.2), 0);    // first square only
    EXPECT_EQ(red(0.3, 0.2), 0);    // the overlap
    EXPECT_EQ(red(0.5, 0.2), 0);    // second square only
    EXPECT_EQ(red(0.7, 0.2), 255);  // beyond both
    EXPECT_EQ(red(0.3, 0.6), 255);  // above both
}

TEST_F(TextListsTest, OverlayLineStandsAtItsRow) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 4.0 / 3.0, 0.01, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    fonts.draw_overlay_line("a", 2);
    GLfloat pos[4], colour[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, pos);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(colour[0], 0.0f);
    // y = 0.75 at depth 5 under the show's 45 degree perspective.
    const double ndc_y = 0.75 / (5.0 * std::tan(22.5 * 3.14159265358979 / 180.0));
    EXPECT_NEAR(pos[1], (ndc_y + 1.0) / 2.0 * 64.0, 0.01);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[14], -5.0f);
}
