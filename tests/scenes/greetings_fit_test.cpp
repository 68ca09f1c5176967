// Every greeting line stays inside the picture, with a margin of 2 % of the
// picture's width on each side, through the whole nineteenth of the window
// in which it shows, at the sizes the show is seen at. Each line is
// measured from the real outline font's glyph outlines, flattened as the
// font's display lists are, placed by the scene's transforms as GL builds
// and projects them; one drawn frame checks that the placement is the
// scene's.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/font_source.h"
#include "scenes/greetings.h"
#include "support/scene_frame.h"
#include "toolkit/glyph_shape.h"

namespace {
struct Extent {
    double left = 1e30, right = -1e30, bottom = 1e30, top = -1e30;
    void add(double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    void add(const Extent& e) {
        add(e.left, e.bottom);
        add(e.right, e.top);
    }
};

struct Picture {
    const char* name;
    int width, height;  // the picture as drawn (the 4:3 area of a 1920x1080 frame)
};

// The model-view under which row 2k - 1 (line 0) or 2k (line 1) of the pair
// is drawn at progress p: the scene's camera, its two turns, then the text
// placement.
void load_line_transform(float p, int line) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(20 + 70.0 * p, 0, -140 - 25.0 * p, 0, 0, 0, 0, 1, 0);
    glRotatef(20 * p, 0.2f, 0.1f, 0.54f);
    glRotatef(-45, 0, 1, 0);
    glScalef(20, 20, 20);
    glRotatef(180, 0, 1, 0);
    glTranslatef(-3.2f, 0, 0);
    if (line == 1) glTranslatef(0, -0.9f, 0);
}

// The outline of a line of text in em units: every glyph's flattened
// contour points, glyph after glyph along the pen.
std::vector<GlyphPoint> text_outline(FontSource& font, const char* text) {
    std::vector<GlyphPoint> points;
    double pen = 0;
    for (const char* c = text; *c; ++c) {
        GlyphShape shape;
        if (!font.outline_glyph(static_cast<unsigned char>(*c), shape)) continue;
        for (const auto& contour : flatten_glyph(shape))
            for (GlyphPoint point : contour) points.push_back({pen + point.x, point.y});
        pen += shape.advance;
    }
    return points;
}

// The window-space extent of row 2k - 1 (line 0) or 2k (line 1) of the pair
// showing at p, in a picture of width x height.
Extent line_extent(const std::vector<GlyphPoint>& outline, float p, int line, int width, int height) {
    show_begin_frame(width, height, Vec3(1, 1, 1));
    load_line_transform(p, line);
    const GLint viewport[4] = {0, 0, width, height};
    GLdouble model[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    Extent extent;
    for (GlyphPoint point : outline) {
        GLdouble x = 0, y = 0, z = 0;
        gluProject(point.x, point.y, 0, model, projection, viewport, &x, &y, &z);
        extent.add(x, y);
    }
    return extent;
}

class GreetingsFit : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(1024, 768, &error)) << error;
        prepare_show(show, gl);
        greetings.init();
        std::unique_ptr<FreeTypeFontSource> font = FreeTypeFontSource::open(&error);
        ASSERT_TRUE(font) << error;
        for (int r = 1; r < GREETING_ROWS; ++r) outlines[r] = text_outline(*font, greeting_row(r));
    }
    Extent pair_line_extent(float p, int line, int width, int height) const {
        const int row = 2 * greeting_pair(p).k - 1 + line;
        return line_extent(outlines[row], p, line, width, height);
    }
    void TearDown() override {
        greetings.release();
        show.release_resources();
    }
    OffscreenGL gl;
    Show show;
    ShowRandom random;
    Greetings greetings{random, show.fonts()};
    std::vector<GlyphPoint> outlines[GREETING_ROWS];
};
}  // namespace

// The measured placement is the scene's: the red text the scene draws lies
// within the measured boxes and fills them out to within a few pixels.
TEST_F(GreetingsFit, MeasuredLinesMatchTheDrawnText) {
    for (float p : {9.5f / 19, 2.5f / 19, 17.5f / 19}) {
        Extent drawn;
        const std::vector<std::uint8_t> rgba = draw_scene_pixels(gl, greetings, p);
        for (int y = 0; y < gl.height(); ++y)
            for (int x = 0; x < gl.width(); ++x) {
                const std::uint8_t* px = &rgba[(std::size_t(y) * gl.width() + x) * 4];
                if (px[0] > px[1] + 60 && px[0] > px[2] + 60) drawn.add(x + 0.5, y + 0.5);
            }
        Extent measured = pair_line_extent(p, 0, gl.width(), gl.height());
        measured.add(pair_line_extent(p, 1, gl.width(), gl.height()));
        EXPECT_NEAR(drawn.left, measured.left, 1.5) << p;
        EXPECT_NEAR(drawn.right, measured.right, 1.5) << p;
        EXPECT_NEAR(drawn.bottom, measured.bottom, 1.5) << p;
        EXPECT_NEAR(drawn.top, measured.top, 1.5) << p;
    }
}

TEST_F(GreetingsFit, EveryLineStaysInsideThePictureWithItsMargin) {
    const Picture pictures[] = {{"1024x768", 1024, 768}, {"1280x1024", 1280, 1024}, {"1920x1080", 1440, 1080}};
    constexpr int steps = 64;  // progress samples across each nineteenth, both ends included
    for (const Picture& picture : pictures) {
        const double margin = 0.02 * picture.width;
        for (int k = 1; k <= 19; ++k) {
            for (int line = 0; line < 2; ++line) {
                Extent e;
                for (int s = 0; s <= steps; ++s) {
                    // From the first to the last moment at which this pair shows.
                    const float p =
                        std::min(float((k - 1 + double(s) / steps) / 19), std::nextafter(float(k) / 19, 0.0f));
                    if (greeting_pair(p).k != k) continue;
                    e.add(pair_line_extent(p, line, picture.width, picture.height));
                }
                const int row = 2 * k - 1 + line;
                const bool inside = e.left >= margin && e.right <= picture.width - margin && e.bottom >= margin &&
                                    e.top <= picture.height - margin;
                EXPECT_TRUE(inside) << picture.name << ": row " << row << " \"" << greeting_row(row) << "\" spans x "
                                    << e.left << " to " << e.right << ", y " << e.bottom << " to " << e.top
                                    << "; the margin is " << margin << " pixels";
            }
        }
    }
}
