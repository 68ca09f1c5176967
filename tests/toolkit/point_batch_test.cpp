#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "toolkit/pixel_size.h"
#include "toolkit/point_batch.h"

namespace {
constexpr int plain_width = 96, plain_height = 72;
constexpr float pi = 3.14159265f;

// A perspective view turned about two axes, points on a grid in the plane
// z = 0 far enough apart not to touch at any of the sizes below.
void set_view(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, double(width) / height, 0.01, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.1f, -0.05f, -6);
    glRotatef(20, 1, 0.3f, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
}

std::vector<float> grid_points() {
    std::vector<float> xyz;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 7; ++i) {
            xyz.push_back(-1.8f + 0.6f * i + 0.013f * j);
            xyz.push_back(-1.2f + 0.6f * j + 0.007f * i);
            xyz.push_back(0);
        }
    return xyz;
}

void draw_batch(PointBatch& batch, const std::vector<float>& xyz, float size, float alpha) {
    glColor4f(1, 0, 0, 1);  // the batch's points carry their own colour
    batch.begin(size);
    for (std::size_t k = 0; k < xyz.size(); k += 3) batch.add(xyz[k], xyz[k + 1], xyz[k + 2], 0, 0, 0, alpha);
    batch.end();
}

struct Ink {
    double total = 0, x = 0, y = 0;  // sum of 1 - red, and its centroid
};

Ink measure(OffscreenGL& gl) {
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    Ink ink;
    for (int y = 0; y < gl.height(); ++y)
        for (int x = 0; x < gl.width(); ++x) {
            const double v = 1.0 - rgba[(std::size_t(y) * gl.width() + x) * 4] / 255.0;
            ink.total += v;
            ink.x += v * (x + 0.5);
            ink.y += v * (y + 0.5);
        }
    if (ink.total > 0) {
        ink.x /= ink.total;
        ink.y /= ink.total;
    }
    return ink;
}

// The mean of the points' window positions in the current view.
Ink projected_centre(const std::vector<float>& xyz) {
    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Ink centre;
    for (std::size_t k = 0; k < xyz.size(); k += 3) {
        GLdouble x, y, z;
        gluProject(xyz[k], xyz[k + 1], xyz[k + 2], modelview, projection, viewport, &x, &y, &z);
        centre.x += x;
        centre.y += y;
        centre.total += 1;
    }
    centre.x /= centre.total;
    centre.y /= centre.total;
    return centre;
}
}  // namespace

// Without scaled shapes the batch hands GL the renderer's own points: the
// same pixels and current colour as glBegin(GL_POINTS), also where a full
// batch is drawn and refilled (9000 points) and at a factor above 1 (a
// supersampled picture).
TEST(PointBatch, LeavesPointsToTheRendererWithoutScaledShapes) {
    OffscreenGL gl;
    std::string error;
    ASSERT_TRUE(gl.create(plain_width * 2, plain_height * 2, &error)) << error;
    std::vector<float> xyz;
    for (int k = 0; k < 3 * 9000; ++k) xyz.push_back(std::sin(0.37f * k) * 2.5f);
    for (const float factor : {1.0f, 2.0f}) {
        PixelScale pixels;
        pixels.set(factor);
        set_view(gl.width(), gl.height());
        PointBatch batch(pixels);
        draw_batch(batch, xyz, 3, 0.2f);
        GLfloat batched_colour[4], direct_colour[4];
        glGetFloatv(GL_CURRENT_COLOR, batched_colour);
        std::vector<std::uint8_t> batched;
        gl.read_pixels(batched);

        set_view(gl.width(), gl.height());
        glColor4f(0, 0, 0, 0.2f);
        glPointSize(3 * factor);
        glBegin(GL_POINTS);
        for (std::size_t k = 0; k < xyz.size(); k += 3) glVertex3fv(&xyz[k]);
        glEnd();
        glGetFloatv(GL_CURRENT_COLOR, direct_colour);
        std::vector<std::uint8_t> direct;
        gl.read_pixels(direct);
        EXPECT_TRUE(batched == direct) << "factor " << factor;
        EXPECT_TRUE(std::equal(batched_colour, batched_colour + 4, direct_colour)) << "factor " << factor;
    }
}

// With scaled shapes each point is a disc of the scaled size and the given
// alpha, whatever the renderer's own large points carry, centred where GL
// projects the point; the GL state the quads need is put back.
TEST(PointBatch, DrawsScaledShapesAsDiscsOfTheScaledSizeWherePointsFall) {
    const std::vector<float> xyz = grid_points();
    const int count = static_cast<int>(xyz.size() / 3);
    constexpr float factor = 4;
    OffscreenGL gl;
    std::string error;
    ASSERT_TRUE(gl.create(plain_width * 4, plain_height * 4, &error)) << error;
    set_view(gl.width(), gl.height());
    const Ink where = projected_centre(xyz);
    PixelScale pixels;
    pixels.set(factor);
    pixels.set_scaled_shapes(true);
    PointBatch batch(pixels);
    struct Case {
        float size, alpha;
    };
    for (const Case c : {Case{2, 1}, Case{3, 0.5f}, Case{5, 0.5f}, Case{5, 0.1f}}) {
        set_view(gl.width(), gl.height());
        glBindTexture(GL_TEXTURE_2D, 0);
        glTexCoord2f(0.25f, 0.75f);
        draw_batch(batch, xyz, c.size, c.alpha);
        const Ink ink = measure(gl);
        const double disc = c.alpha * pi * 0.25 * (factor * c.size) * (factor * c.size);
        EXPECT_NEAR(ink.total / count / disc, 1.0, 0.03) << "size " << c.size << ", alpha " << c.alpha;
        EXPECT_NEAR(ink.x, where.x, 0.1) << "size " << c.size;
        EXPECT_NEAR(ink.y, where.y, 0.1) << "size " << c.size;

        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        GLint binding = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
        EXPECT_EQ(binding, 0);
        GLfloat coords[4], colour[4];
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coords);
        EXPECT_EQ(coords[0], 0.25f);
        EXPECT_EQ(coords[1], 0.75f);
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(colour[3], c.alpha);
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1);
        GLfloat size = 0;
        glGetFloatv(GL_POINT_SIZE, &size);
        EXPECT_EQ(size, factor * c.size);
    }
    batch.release();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
