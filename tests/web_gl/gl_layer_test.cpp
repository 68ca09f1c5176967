/*
 * Runs GL calls through the web GL layer and inspects the vertices and draw state it hands to the
 * fake backend. Each test starts from a fresh context, issues ordinary GL calls and then collects
 * the result with take_vertices, which also empties the record for the next step. Lines, points
 * and bitmap pixels arrive as triangles, six vertices apiece, so their sizes are measured on the
 * triangle corners. State and matrices are read back from the context or with glGet calls.
 */
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fake_webgl.h"
#include "platform/web/gl_context.h"

namespace {

constexpr int WIDTH = 400, HEIGHT = 300;

class GlLayer : public ::testing::Test {
protected:
    // The context and the fake are shared by the whole program, so both are replaced before each
    // test. The viewport comes last, since replacing the context would discard it.
    void SetUp() override {
        gl_context() = GlContext();
        fake_webgl() = FakeWebGl();
        glViewport(0, 0, WIDTH, HEIGHT);
    }
    // Window pixels as the model-view/projection coordinates.
    static void pixel_projection() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, WIDTH, 0, HEIGHT, -1, 1);
        // Leaves the model-view matrix selected, so later translations and glLoadIdentity act on
        // it and not on the projection.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // Divides by w and maps -1..1 to the window width: -0.5 becomes 0.5 * 0.5 * 400 = 100.
    static float window_x(const WebGlVertex& v) { return (v.pos[0] / v.pos[3] + 1) * 0.5f * WIDTH; }
    static float window_y(const WebGlVertex& v) { return (v.pos[1] / v.pos[3] + 1) * 0.5f * HEIGHT; }
};

// A lit, fogged scene piece: a quad of two faces and a line strip.
void draw_sample() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    const GLfloat diffuse[4] = {1, 0.5f, 0.5f, 1};
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    const GLfloat position[4] = {2, 2, 5, 1};
    // GL transforms a light position by the model-view matrix in force at this call, so it is set
    // before the translation and rotation below.
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 1);
    glFogf(GL_FOG_END, 4);
    glTranslatef(0, 0, -3);
    glRotatef(30, 0, 1, 0);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-1, -1, 0);
    glVertex3f(1, -1, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(-1, 1, 0);
    glEnd();
    glDisable(GL_LIGHTING);
    glColor4f(1, 0, 0, 0.5f);
    glLineWidth(3);
    glBegin(GL_LINE_STRIP);
    glVertex3f(-1, 0, 0.5f);
    glVertex3f(0, 0.5f, 0.5f);
    glVertex3f(1, 0, 0.5f);
    glEnd();
}

void same_vertices(const std::vector<WebGlVertex>& a, const std::vector<WebGlVertex>& b) {
    // A size mismatch ends this helper here, before the loop could index past the end of b.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(a[i].pos[k], b[i].pos[k]) << "vertex " << i;
            EXPECT_FLOAT_EQ(a[i].colour[k], b[i].colour[k]) << "vertex " << i;
            EXPECT_FLOAT_EQ(a[i].cover[k], b[i].cover[k]) << "vertex " << i;
        }
}

TEST_F(GlLayer, ADisplayListDrawsWhatImmediateModeDraws) {
    glMatrixMode(GL_PROJECTION);
    gluPerspective(45, 4.0 / 3, 0.01, 1000);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The sample changes lighting, fog, line width and the model-view matrix. Saving both matrix
    // and attributes lets the list version start from the same state; otherwise its geometry would
    // be shifted and turned twice.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    draw_sample();
    glPopAttrib();
    glPopMatrix();
    const auto immediate = take_vertices();
    ASSERT_EQ(immediate.size(), 6u + 2 * 6u) << "two triangles, two widened segments";

    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    draw_sample();
    glEndList();
    EXPECT_TRUE(take_vertices().empty()) << "GL_COMPILE drew";
    glPushMatrix();
    glCallList(list);
    glPopMatrix();
    same_vertices(take_vertices(), immediate);
}

TEST_F(GlLayer, PopAttribRestoresTheStateAndTheListBase) {
    glListBase(7);
    glEnable(GL_BLEND);
    // The mask names only the list state, yet the checks below expect blending and fog to come
    // back as well.
    glPushAttrib(GL_LIST_BIT);
    glListBase(100);
    glDisable(GL_BLEND);
    glEnable(GL_FOG);
    glPopAttrib();
    EXPECT_EQ(gl_context().state.list_base, 7u);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST_F(GlLayer, CallListsAddsTheBaseInForceWhenTheyRun) {
    pixel_projection();
    const GLuint base = glGenLists(3);
    for (GLuint i = 0; i < 3; ++i) {
        glNewList(base + i, GL_COMPILE);
        glTranslatef(10.0f * float(i + 1), 0, 0);  // list i moves the pen by 10 (i + 1)
        glEndList();
    }
    const GLubyte calls[2] = {0, 2};
    // Compiled under one base, the calls run under the base in force then.
    const GLuint outer = glGenLists(1);
    // A different base while compiling shows which one counts: frozen here, offset 0 would pick
    // the list that moves by 20. Under the later base, offsets 0 and 2 move by 10 + 30 = 40.
    glListBase(base + 1);
    glNewList(outer, GL_COMPILE);
    glCallLists(2, GL_UNSIGNED_BYTE, calls);
    glEndList();
    glListBase(base);
    glCallList(outer);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_FLOAT_EQ(m[12], 40.0f) << "lists base + 0 and base + 2";
    // Clears the 40 already moved, so the next result stands for one list alone.
    glLoadIdentity();
    glCallLists(1, GL_UNSIGNED_BYTE, calls);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_FLOAT_EQ(m[12], 10.0f);
}

TEST_F(GlLayer, SmoothWideLinesCoverTheirWidthAndHalfAPixelBeyond) {
    pixel_projection();
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(3);
    glBegin(GL_LINES);
    glVertex2f(100, 50);
    glVertex2f(200, 50);
    glEnd();
    const auto v = take_vertices();
    ASSERT_EQ(v.size(), 6u);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const auto& p : v) {
        EXPECT_FLOAT_EQ(p.pos[3], 1.0f);
        x0 = std::min(x0, window_x(p)), x1 = std::max(x1, window_x(p));
        y0 = std::min(y0, window_y(p)), y1 = std::max(y1, window_y(p));
        EXPECT_FLOAT_EQ(p.cover[2], 1.5f) << "half the width";
        EXPECT_FLOAT_EQ(p.cover[3], 50.0f) << "half the length";
        // Cover 0 is the signed distance across the line: half the width, 1.5, plus the extra half
        // pixel.
        EXPECT_NEAR(std::fabs(p.cover[0]), 2.0f, 1e-4) << "the edge half a pixel out";
    }
    // The ends reach half a pixel beyond 100 and 200, the sides 1.5 + 0.5 = 2 pixels either side
    // of y = 50.
    EXPECT_NEAR(x0, 99.5f, 1e-3);
    EXPECT_NEAR(x1, 200.5f, 1e-3);
    EXPECT_NEAR(y0, 48.0f, 1e-3);
    EXPECT_NEAR(y1, 52.0f, 1e-3);
}

TEST_F(GlLayer, LinesThroughTheNearPlaneAreCutAtIt) {
    glMatrixMode(GL_PROJECTION);
    gluPerspective(45, 4.0 / 3, 0.5, 100);
    glMatrixMode(GL_MODELVIEW);
    glBegin(GL_LINES);
    glVertex3f(0.1f, 0, -2);
    // With the eye at the origin looking down -z, this end has w = -2, and dividing by it would
    // mirror the point. The line has to be cut at z = -0.5 before the division.
    glVertex3f(0.1f, 0, 2);  // behind the eye
    glEnd();
    const auto v = take_vertices();
    ASSERT_EQ(v.size(), 6u);
    for (const auto& p : v) {
        EXPECT_TRUE(std::isfinite(p.pos[0]) && std::isfinite(p.pos[1]));
        // The cut end lies on the near plane, depth -1, so a little rounding is allowed for.
        EXPECT_GE(p.pos[2], -1.0f - 1e-5f);
        EXPECT_LE(p.pos[2], 1.0f);
    }
    glBegin(GL_LINES);
    glVertex3f(0, 0, 1);
    glVertex3f(0, 0, 2);  // all behind
    glEnd();
    EXPECT_TRUE(take_vertices().empty());
}

TEST_F(GlLayer, SmoothPointsAreAtLeastTwoPixelsAcross) {
    pixel_projection();
    glEnable(GL_POINT_SMOOTH);
    for (float size : {1.0f, 5.0f}) {
        glPointSize(size);
        glBegin(GL_POINTS);
        glVertex2f(50, 50);
        glEnd();
        const auto v = take_vertices();
        ASSERT_EQ(v.size(), 6u);
        // Size 1 is raised to 2, giving radius 1 and corners 1.5 pixels from the centre on each
        // axis; size 5 gives 2.5 and 3.
        const float radius = std::max(2.0f, size) / 2;
        for (const auto& p : v) {
            EXPECT_FLOAT_EQ(p.cover[2], radius);
            EXPECT_FLOAT_EQ(p.cover[3], -1.0f) << "a round point";
            EXPECT_NEAR(std::fabs(window_x(p) - 50), radius + 0.5f, 1e-3);
        }
    }
}

TEST_F(GlLayer, LightingSumsAmbientAndDiffuseOfTheDefaultMaterial) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    const GLfloat ambient[4] = {1, 0.4f, 0.4f, 1}, diffuse[4] = {1, 0.5f, 0.5f, 1};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    // Only the vertex at the origin has the light exactly along its normal; the other two see it
    // at a slight angle, so the checks use v[0].
    const GLfloat above[4] = {0, 0, 10, 1};  // straight along the normal
    glLightfv(GL_LIGHT1, GL_POSITION, above);
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 0, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(0.1f, 0, 0);
    glVertex3f(0, 0.1f, 0);
    glEnd();
    const auto v = take_vertices();
    ASSERT_EQ(v.size(), 3u);
    // model ambient 0.2 * 0.2 + light ambient * 0.2 + diffuse * 0.8 * (N.L = 1)
    EXPECT_FLOAT_EQ(v[0].colour[0], 1.0f) << "0.04 + 0.2 + 0.8, clamped as GL clamps";
    EXPECT_NEAR(v[0].colour[1], 0.04 + 0.08 + 0.4, 1e-5);
    EXPECT_FLOAT_EQ(v[0].colour[3], 1.0f);
}

TEST_F(GlLayer, ArraysDrawnIntoAListAreKeptByValue) {
    pixel_projection();
    float points[6] = {10, 10, 0, 20, 10, 0};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, points);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glDrawArrays(GL_LINES, 0, 2);
    glEndList();
    // Entry 3 is the x of the second vertex. Reading the array only when the list runs would put
    // that end at 300, far beyond the limit of 25.
    points[3] = 300;  // changed after compiling
    glCallList(list);
    const auto v = take_vertices();
    ASSERT_EQ(v.size(), 6u);
    for (const auto& p : v) EXPECT_LT(window_x(p), 25.0f);
}

TEST_F(GlLayer, BitmapsFillTheirSetPixelsFromTheRasterPosition) {
    pixel_projection();
    glColor3f(0, 0, 0);
    // GL takes the current colour into the raster state at this call, so the colour is set first.
    glRasterPos2f(10.5f, 20.5f);
    const GLubyte rows[2] = {0xA0, 0xE0};  // bottom row 1 0 1, top row 1 1 1
    // Each row is a single byte. Under the default alignment of 4 the second row would be looked
    // for four bytes on, past the end of the array.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBitmap(3, 2, 1, 0, 4, 0, rows);
    const auto v = take_vertices();
    // A run of neighbouring set pixels becomes one quad of six vertices: 1 0 1 gives two, 1 1 1
    // gives one.
    ASSERT_EQ(v.size(), 3u * 6u) << "two runs below, one above";
    float x0 = 1e9f, x1 = -1e9f;
    for (const auto& p : v) x0 = std::min(x0, window_x(p)), x1 = std::max(x1, window_x(p));
    EXPECT_NEAR(x0, 9.0f, 1e-3) << "floor(10.5 - 1)";
    // Three pixels wide from column 9, so the right edge is 12.
    EXPECT_NEAR(x1, 12.0f, 1e-3);
    EXPECT_FLOAT_EQ(gl_context().raster[0], 14.5f) << "moved on by xmove";
}

TEST_F(GlLayer, BitmapsAreTexturedAsTheirRasterPosition) {
    pixel_projection();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLubyte black[4] = {0, 0, 0, 255};
    gluBuild2DMipmaps(GL_TEXTURE_2D, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, black);
    glEnable(GL_TEXTURE_2D);
    // Set before glRasterPos2f, which stores the texture coordinates in force along with the
    // position.
    glTexCoord2f(0.25f, 0.75f);
    glColor4f(1, 1, 1, 1);
    glRasterPos2f(5, 5);
    glTexCoord2f(0, 0);  // later coordinates do not change the raster's
    const GLubyte row = 0x80;
    glBitmap(1, 1, 0, 0, 1, 0, &row);
    // Neither the texture upload nor the raster call may draw, so the first record is the bitmap
    // itself.
    ASSERT_EQ(fake_webgl().draws.size(), 1u);
    const RecordedDraw& draw = fake_webgl().draws[0];
    EXPECT_NE(draw.state.texture, 0u) << "the start-up texture must colour the waiting frame's text";
    EXPECT_FLOAT_EQ(draw.vertices[0].uv[0], 0.25f);
    EXPECT_FLOAT_EQ(draw.vertices[0].uv[1], 0.75f);
}

}  // namespace
