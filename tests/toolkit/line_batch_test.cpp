#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "toolkit/line_batch.h"
#include "toolkit/pixel_size.h"

namespace {
constexpr int plain_width = 96, plain_height = 72;
constexpr float factor = 4;

struct Line {
    float from[3], to[3];
    float rgba[4];
};

// A perspective view turned about two axes (or the eye's own, untouched),
// with smooth blended lines and the depth test as the tree scene draws them.
void set_view(int width, int height, bool turned) {
    glViewport(0, 0, width, height);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, double(width) / height, 0.01, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (turned) {
        glTranslatef(0.1f, -0.05f, -6);
        glRotatef(20, 1, 0.3f, 0);
    }
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

void draw_batch(LineBatch& batch, const std::vector<Line>& lines, float width, GLenum mode = GL_LINES) {
    batch.set_width(width);
    batch.begin(mode);
    for (const Line& l : lines) {
        batch.colour(l.rgba[0], l.rgba[1], l.rgba[2], l.rgba[3]);
        batch.vertex(l.from);
        batch.vertex(l.to);
    }
    batch.end();
}

// Lines apart from each other, in several directions and depths.
std::vector<Line> separate_lines(float alpha) {
    std::vector<Line> lines;
    for (int k = 0; k < 6; ++k) {
        const float y = -1.5f + 0.6f * k, z = 0.3f * (k % 3);
        lines.push_back({{-2.0f, y, z}, {1.5f, y + 0.1f * k, -z}, {0, 0, 0, alpha}});
    }
    return lines;
}

// Lines in front crossing lines behind them: at every crossing the front
// line's fringe hides part of the line behind.
std::vector<Line> crossing_lines(float alpha) {
    std::vector<Line> lines;
    for (int k = 0; k < 16; ++k)
        lines.push_back({{-2, -1.6f + 0.2f * k, 0.5f}, {2, -1.4f + 0.19f * k, 0.5f}, {0, 0, 0, alpha}});
    for (int k = 0; k < 16; ++k)
        lines.push_back({{-1.6f + 0.21f * k, -2, -0.5f}, {-1.3f + 0.2f * k, 2, -0.5f}, {0, 0, 1, alpha}});
    return lines;
}

double ink(OffscreenGL& gl) {
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    double total = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) total += 1.0 - rgba[i] / 255.0;
    return total;
}

// The ink of the lines drawn in the plain picture by the renderer and,
// per plain pixel, in the picture 4 times as large with scaled shapes; and
// the state that batch left behind.
struct Inks {
    double plain, scaled;
    GLint modelview_depth;
    GLfloat colour[4];
};

Inks plain_and_scaled(const std::vector<Line>& lines, float width, bool turned = true) {
    std::string error;
    Inks inks{};
    OffscreenGL plain;
    EXPECT_TRUE(plain.create(plain_width, plain_height, &error)) << error;
    set_view(plain_width, plain_height, turned);
    const PixelScale unscaled;
    LineBatch plain_batch(unscaled);
    draw_batch(plain_batch, lines, width);
    inks.plain = ink(plain);

    OffscreenGL large;
    EXPECT_TRUE(large.create(plain_width * 4, plain_height * 4, &error)) << error;
    set_view(large.width(), large.height(), turned);
    PixelScale pixels;
    pixels.set(factor);
    pixels.set_scaled_shapes(true);
    LineBatch batch(pixels);
    draw_batch(batch, lines, width);
    inks.scaled = ink(large) / (factor * factor);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &inks.modelview_depth);
    glGetFloatv(GL_CURRENT_COLOR, inks.colour);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return inks;
}
}  // namespace

// Without scaled shapes the batch hands GL the renderer's own lines: the
// same pixels as glBegin, for separate lines and for a strip, also at a
// factor above 1 (a supersampled picture).
TEST(LineBatch, LeavesLinesToTheRendererWithoutScaledShapes) {
    OffscreenGL gl;
    std::string error;
    ASSERT_TRUE(gl.create(plain_width * 2, plain_height * 2, &error)) << error;
    const std::vector<Line> lines = crossing_lines(0.4f);
    for (const GLenum mode : {GLenum(GL_LINES), GLenum(GL_LINE_STRIP)}) {
        for (const float factor : {1.0f, 2.0f}) {
            PixelScale pixels;
            pixels.set(factor);
            set_view(gl.width(), gl.height(), true);
            LineBatch batch(pixels);
            draw_batch(batch, lines, 2.5f, mode);
            std::vector<std::uint8_t> batched;
            gl.read_pixels(batched);

            set_view(gl.width(), gl.height(), true);
            glLineWidth(2.5f * factor);
            glBegin(mode);
            for (const Line& l : lines) {
                glColor4fv(l.rgba);
                glVertex3fv(l.from);
                glVertex3fv(l.to);
            }
            glEnd();
            std::vector<std::uint8_t> direct;
            gl.read_pixels(direct);
            EXPECT_TRUE(batched == direct) << "mode " << mode << ", factor " << factor;
        }
    }
}

// With scaled shapes a line carries the ink of the plain picture's line
// scaled up, alone and where a line in front hides part of one behind
// (there the plain line's fringe, faint but writing depth, hides more than
// the renderer's own wide line's would), for wide and one-pixel lines.
TEST(LineBatch, ScaledShapesCarryThePlainPicturesInk) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        float width;
    };
    const Case cases[] = {
        {"separate, 3 pixels", separate_lines(0.5f), 3}, {"separate, 1 pixel", separate_lines(0.5f), 1},
        {"crossing, 1 pixel", crossing_lines(0.3f), 1},  {"crossing, 2 pixels", crossing_lines(0.3f), 2},
        {"crossing, 4 pixels", crossing_lines(0.8f), 4},
    };
    for (const Case& c : cases) {
        const Inks inks = plain_and_scaled(c.lines, c.width);
        EXPECT_GT(inks.plain, 50) << c.name;
        EXPECT_NEAR(inks.scaled / inks.plain, 1.0, 0.03) << c.name;
    }
}

// A line that runs from in front of the eye to behind it is cut at the
// near plane, as GL cuts it: it draws as the part in front cut by hand
// (the renderer's own plain line is no measure here: Mesa's llvmpipe fades
// it out towards the near plane). The batch puts the modelview matrix and
// the current colour back.
TEST(LineBatch, CutsLinesAtTheNearPlaneAndRestoresState) {
    // In eye space: from a few units in front of the eye to one behind it,
    // passing just beside it, so that the part in front runs from near the
    // middle of the picture out over its edge. Near is at 0.01.
    const Line whole[] = {
        {{0.2f, -0.1f, -4}, {0.05f, 0.04f, 1}, {0, 0, 0, 0.6f}},
        {{-0.05f, -0.03f, 1}, {-0.3f, 0.2f, -5}, {0, 0, 0, 0.6f}},
    };
    std::vector<Line> lines(std::begin(whole), std::end(whole)), cut = lines;
    for (Line& l : cut) {
        float* behind = l.from[2] > 0 ? l.from : l.to;
        const float* front = l.from[2] > 0 ? l.to : l.from;
        const float t = (behind[2] + 0.0101f) / (behind[2] - front[2]);
        for (int k = 0; k < 3; ++k) behind[k] += (front[k] - behind[k]) * t;
    }
    const Inks inks = plain_and_scaled(lines, 2, false);
    const Inks cut_inks = plain_and_scaled(cut, 2, false);
    EXPECT_GT(cut_inks.scaled, 100);
    EXPECT_NEAR(inks.scaled / cut_inks.scaled, 1.0, 0.01);
    EXPECT_EQ(inks.modelview_depth, 1);
    EXPECT_EQ(inks.colour[3], 0.6f);
}
