#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/picture_format.h"
#include "scenes/tumbling_solids.h"
#include "support/scene_frame.h"

namespace {
class TumblingSolidsRendering : public ::testing::Test {
protected:
    static void SetUpTestSuite() { solids.init(); }
    static void TearDownTestSuite() { solids.release(); }
    static inline ShowRandom random;
    static inline TumblingSolids solids{random};
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(160, 120, &error)) << error;
    }
    OffscreenGL gl;
};

// How far the picture is from white, summed over every pixel and channel.
long ink(const std::vector<std::uint8_t>& rgba) {
    long sum = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) sum += 765 - rgba[i] - rgba[i + 1] - rgba[i + 2];
    return sum;
}

// Gives the bound framebuffer a depth buffer of the given format.
void replace_depth_buffer(const OffscreenGL& gl, GLenum format) {
    GLint depth = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                          &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(depth));
    glRenderbufferStorage(GL_RENDERBUFFER, format, gl.width(), gl.height());
}

int differing_pixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}
}  // namespace

// Mid-scene the veil is gone and the solids show, lit red, fading into
// white with distance.
TEST_F(TumblingSolidsRendering, LitSolidsShowOnceTheVeilIsGone) {
    const TintCount n = count_tints(draw_scene_pixels(gl, solids, 0.5f));
    EXPECT_GT(n.reddish, 20);
    EXPECT_EQ(n.blue, 0);
    // Half open, the solids show through paler than with the veil gone.
    const long veiled = ink(draw_scene_pixels(gl, solids, 0.015f));
    const long open = ink(draw_scene_pixels(gl, solids, 0.04f));
    EXPECT_GT(veiled, 0);
    EXPECT_GT(open, veiled + veiled / 2);
}

// Beyond what every scene leaves (the scene table test): the light, the
// renormalising and the veil's matrices are undone.
TEST_F(TumblingSolidsRendering, UndoesItsLightAndTheVeilsMatrices) {
    draw_scene_pixels(gl, solids, 0.5f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k % 5 == 0 ? 1.0f : 0.0f) << k;
    // The projection the frame set up is back in place.
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    EXPECT_NE(m[11], 0.0f);  // perspective, not the veil's orthographic one
    GLint depth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The solids are closed and convex, so no face turned away from the eye may
// show. They are small (0.08 units across) and six to nine units away with
// the near plane at 0.01: with too few depth bits the hidden faces win the
// depth test along the visible edges, as lines of the wrong shade. The
// picture's own depth buffer must draw exactly what a 32-bit float one does.
TEST_F(TumblingSolidsRendering, HiddenFacesNeverShowAlongTheEdges) {
    OffscreenGL large;
    std::string error;
    ASSERT_TRUE(large.create(480, 360, &error)) << error;
    for (float p : {0.2f, 0.5f, 0.8f}) {
        replace_depth_buffer(large, PICTURE_DEPTH_FORMAT);
        const auto picture = draw_scene_pixels(large, solids, p);
        replace_depth_buffer(large, GL_DEPTH_COMPONENT32F);
        const auto exact = draw_scene_pixels(large, solids, p);
        ASSERT_GT(count_tints(exact).non_white, 2000) << "p = " << p;
        EXPECT_EQ(differing_pixels(picture, exact), 0) << "p = " << p;
    }
}
