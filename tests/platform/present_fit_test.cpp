#include <gtest/gtest.h>

#include "platform/present_fit.h"

namespace {

TEST(FitPicture, KeepsTheAspectAndCentres) {
    struct Case {
        int pw, ph, dw, dh;
        PixelRect expected;
    };
    const Case cases[] = {
        {1024, 768, 1024, 768, {0, 0, 1024, 768}},      // windowed: one to one
        {1024, 768, 1920, 1080, {240, 0, 1440, 1080}},  // wider screen: bars left and right
        {1280, 1024, 1920, 1080, {285, 0, 1350, 1080}},
        {1024, 768, 1280, 1024, {0, 32, 1280, 960}},  // taller screen: bars top and bottom
        {1024, 768, 2048, 1536, {0, 0, 2048, 1536}},  // HiDPI drawable
        {1024, 768, 0, 0, {0, 0, 0, 0}},              // minimised
    };
    for (const Case& c : cases) {
        const PixelRect r = fit_picture(c.pw, c.ph, c.dw, c.dh);
        EXPECT_EQ(r.x, c.expected.x) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

}  // namespace
