#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/offscreen_gl.h"
#include "toolkit/textures.h"

namespace {
class TexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(16, 16, &error)) << error;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // A white quad over the whole picture with texture coordinates from
    // -1 to 2; returns the centre pixel.
    std::array<std::uint8_t, 4> draw_white_quad() {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        glBegin(GL_QUADS);
        glTexCoord2f(-1, -1), glVertex2f(-1, -1);
        glTexCoord2f(2, -1), glVertex2f(1, -1);
        glTexCoord2f(2, 2), glVertex2f(1, 1);
        glTexCoord2f(-1, 2), glVertex2f(-1, 1);
        glEnd();
        std::vector<std::uint8_t> rgba;
        gl.read_pixels(rgba);
        const std::size_t at = (8 * 16 + 8) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
    OffscreenGL gl;
};
}  // namespace

// After start-up texturing is on with the third texture bound, and any
// colour drawn through it comes out opaque black.
TEST_F(TexturesTest, CreateLeavesTheLastBlackTextureBound) {
    StartUpTextures textures;
    textures.create();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    ASSERT_NE(textures.texture(2), nullptr);
    EXPECT_EQ(GLuint(bound), textures.texture(2)->id);
    EXPECT_NE(textures.texture(0)->id, textures.texture(1)->id);
    EXPECT_EQ(textures.texture(0)->width, 512);
    EXPECT_EQ(draw_white_quad(), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    GLint level9 = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 9, GL_TEXTURE_WIDTH, &level9);
    EXPECT_EQ(level9, 1) << "the full mipmap chain is built";
    const GLuint first = textures.texture(0)->id;
    textures.release();
    EXPECT_EQ(textures.texture(0), nullptr);
    EXPECT_TRUE(glIsTexture(first)) << "release keeps the GL names";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TexturesTest, PixelsAreOpaqueBlackWords) {
    Texture texture(64, 64);
    ASSERT_TRUE(texture.pixels);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(texture.pixels.get());
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[3], 255);
    EXPECT_EQ(texture.pixels[64 * 64 - 1], 0xFF000000u);
    texture.release();
    EXPECT_FALSE(texture.pixels);
}

// Memory that cannot be had (here 4 TiB) leaves a one-texel black texture
// that uploads through the general path and looks the same.
TEST_F(TexturesTest, UnobtainableMemoryFallsBackToOneBlackTexel) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer stops the process on an impossible request";
#endif
    Texture texture(1 << 20, 1 << 20);
    EXPECT_EQ(texture.width, 1);
    EXPECT_EQ(texture.height, 1);
    texture.upload();
    GLint min_filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
    EXPECT_EQ(min_filter, GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(draw_white_quad(), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
}
