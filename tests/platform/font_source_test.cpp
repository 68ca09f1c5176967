/*
 * Reads glyphs through FreeTypeFontSource in two forms, packed bitmaps at a pixel height and
 * outlines in em units, and checks their measurements within tolerances. Each fixture test opens a
 * source of its own; the code page mapping is tested without one.
 */
#include <gtest/gtest.h>

#include "platform/font_source.h"

namespace {
class FontSourceTest : public ::testing::Test {
protected:
    // When the ASSERT fails here, googletest skips the test body, so the tests can use source
    // without checking it for null.
    void SetUp() override {
        std::string error;
        source = FreeTypeFontSource::open(&error);
        ASSERT_TRUE(source) << error;
    }
    std::unique_ptr<FreeTypeFontSource> source;
};
}  // namespace

// A capital's black rows are about its cap height, which scales with the
// asked-for em height in pixels.
TEST_F(FontSourceTest, BitmapGlyphScalesWithPixelHeight) {
    GlyphBitmap at60, at75;
    ASSERT_TRUE(source->bitmap_glyph('H', 60, at60));
    ASSERT_TRUE(source->bitmap_glyph('H', 75, at75));
    // 0.73 * 60 = 43.8 lets 40 to 47 rows pass, and 0.73 * 75 = 54.75 lets 51 to 58 pass. The
    // ranges do not overlap, so a glyph that ignored the height would fail one of them.
    EXPECT_NEAR(at60.rows, 0.73 * 60, 4);
    EXPECT_NEAR(at75.rows, 0.73 * 75, 4);
    EXPECT_EQ(at60.top, at60.rows) << "H sits on the baseline";
    EXPECT_GT(at75.advance, at60.advance);
    EXPECT_EQ(at60.bits.size(), std::size_t(at60.row_bytes()) * at60.rows);
    int set_bits = 0;
    for (std::uint8_t byte : at60.bits) set_bits += __builtin_popcount(byte);
    EXPECT_GT(set_bits, at60.rows * 4) << "the stems are drawn";
}

// The loop also passes when bits is empty, so a space may come back with no bitmap or with a blank
// one.
TEST_F(FontSourceTest, SpaceHasAnAdvanceButNoPixels) {
    GlyphBitmap space;
    ASSERT_TRUE(source->bitmap_glyph(' ', 60, space));
    EXPECT_GT(space.advance, 5.0f);
    for (std::uint8_t byte : space.bits) EXPECT_EQ(byte, 0);
}

// Outlines in em units: 'o' has an outer and an inner contour, a capital
// stands about 0.73 em tall, space has no contour.
TEST_F(FontSourceTest, OutlineGlyphsAreInEmUnits) {
    GlyphShape o, h, space;
    ASSERT_TRUE(source->outline_glyph('o', o));
    ASSERT_TRUE(source->outline_glyph('H', h));
    ASSERT_TRUE(source->outline_glyph(' ', space));
    EXPECT_EQ(o.contours.size(), 2u);
    EXPECT_GT(h.advance, 0.5);
    EXPECT_LT(h.advance, 1.0);
    double top = 0;
    for (const auto& line : flatten_glyph(h))
        for (GlyphPoint p : line) top = std::max(top, p.y);
    EXPECT_NEAR(top, 0.73, 0.05);
    EXPECT_TRUE(space.contours.empty());
    EXPECT_GT(space.advance, 0.2);
}

// A result of 0 means no character: 0x81 is undefined in the code page and 256 lies outside it.
// Codes 0x80 to 0x9F need a table, while ASCII and 0xA0 upwards map to themselves.
TEST(Windows1252, MapsTheCodePage) {
    struct Case {
        int code;
        unsigned unicode;
    } cases[] = {{'A', 'A'},     {0x80, 0x20AC}, {0x81, 0},    {0x92, 0x2019},
                 {0x9F, 0x0178}, {0xE9, 0xE9},   {0xFF, 0xFF}, {256, 0}};
    for (const Case& c : cases) EXPECT_EQ(windows_1252_to_unicode(c.code), c.unicode) << c.code;
}
