#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/font_source.h"
#include "platform/offscreen_gl.h"
#include "scenes/title.h"
#include "toolkit/text.h"

namespace {
constexpr int W = 128, H = 96;

class TitleRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(W, H, &error)) << error;
        auto source = FreeTypeFontSource::open(&error);
        ASSERT_TRUE(source) << error;
        fonts.build(*source, W);
    }
    void TearDown() override { fonts.release(); }
    Fonts fonts;

    // The darkest red value of the frame at p, drawn as the main loop does.
    int darkest_at(float p, int* dark_count) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, 4.0 / 3.0, 0.01, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        TitleScene(fonts).render(p);
        std::vector<std::uint8_t> rgba;
        gl.read_pixels(rgba);
        int darkest = 255;
        *dark_count = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            darkest = std::min<int>(darkest, rgba[i]);
            if (rgba[i] < 128) ++*dark_count;
        }
        return darkest;
    }
    OffscreenGL gl;
};
}  // namespace

// Mid-span line 1 is fully opaque: pure black glyph pixels.
TEST_F(TitleRenderTest, LineOneIsOpaqueAtItsMiddle) {
    int dark = 0;
    EXPECT_EQ(darkest_at(0.15f, &dark), 0);
    EXPECT_GT(dark, 50);
}

// Before the first line and after the camera's race the frame stays white.
TEST_F(TitleRenderTest, FramesOutsideTheLinesAreWhite) {
    for (float p : {0.0f, 0.05f, 0.1f, 0.95f, 1.0f}) {
        int dark = 0;
        EXPECT_EQ(darkest_at(p, &dark), 255) << p;
    }
}
