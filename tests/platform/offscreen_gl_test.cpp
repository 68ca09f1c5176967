/*
 * Draws with fixed-function GL into an off-screen context and checks single pixels read back from
 * it. create has to succeed before the first GL call, since those calls need a current context.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/offscreen_gl.h"

namespace {
// Rows are packed without padding, four bytes to a pixel. Pixel (10, 24) of a picture 64 wide
// starts at byte (24 * 64 + 10) * 4 = 6184.
const std::uint8_t* pixel(const std::vector<std::uint8_t>& rgba, int w, int x, int y) {
    return &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
}
}  // namespace

// Immediate mode, fog and display lists, read back from the framebuffer.
TEST(OffscreenGL, DrawsLegacyGLAndReadsBack) {
    OffscreenGL gl;
    std::string error;
    ASSERT_TRUE(gl.create(64, 48, &error)) << error;
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    const GLuint list = glGenLists(1);
    // GL_COMPILE records without drawing. No colour is recorded, so the list is drawn in the
    // colour current at glCallList, the red set after it was compiled.
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);  // left half of the picture
    glVertex3f(-1, -1, 0);
    glVertex3f(0, -1, 0);
    glVertex3f(0, 1, 0);
    glVertex3f(-1, 1, 0);
    glEnd();
    glEndList();
    glColor3f(1, 0, 0);
    glCallList(list);

    // A fogged black quad on the right half: full fog turns it white-ish grey.
    glEnable(GL_FOG);
    const GLfloat white[4] = {1, 1, 1, 1};
    glFogfv(GL_FOG_COLOR, white);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    // Linear fog keeps (end - depth) / (end - start) = (1 - 0) / (1 + 1) = 0.5 of the drawn
    // colour. Black mixed half and half with white gives about 128.
    glFogf(GL_FOG_START, -1.0f);
    glFogf(GL_FOG_END, 1.0f);  // eye depth 0 -> halfway fogged
    glColor3f(0, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(0, -1, 0);
    glVertex3f(1, -1, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(0, 1, 0);
    glEnd();
    glDisable(GL_FOG);
    glDeleteLists(list, 1);

    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    ASSERT_EQ(rgba.size(), 64u * 48u * 4u);
    const std::uint8_t* left = pixel(rgba, 64, 10, 24);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[1], 0);
    EXPECT_EQ(left[2], 0);
    const std::uint8_t* right = pixel(rgba, 64, 50, 24);
    EXPECT_NEAR(right[0], 128, 3);
    EXPECT_EQ(right[0], right[2]);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(OffscreenGL, RejectsEmptySize) {
    OffscreenGL gl;
    std::string error;
    EXPECT_FALSE(gl.create(0, 10, &error));
    EXPECT_FALSE(error.empty());
}
