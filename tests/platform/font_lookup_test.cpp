/*
 * Looks up fonts on the machine that runs the tests, so the results depend on what is installed
 * there. A lookup takes a family and a weight and gives a face, whose file and index are then
 * passed to the glyph check.
 */
#include <gtest/gtest.h>

#include "platform/font_directories.h"
#include "platform/font_lookup.h"
#include "platform/font_source.h"

// The show's typeface at both weights it asks for. fonts-wine is part of
// the project's package list, so the real Tahoma must be the one found.
TEST(FontLookup, FindsTahomaWithTextGlyphsAtBothWeights) {
    for (int weight : {BITMAP_FONT_WEIGHT, OUTLINE_FONT_WEIGHT}) {
        std::string error;
        auto face = find_font_face(SHOW_FONT_FAMILY, weight, &error);
        ASSERT_TRUE(face) << error;
        EXPECT_TRUE(face_has_text_glyphs(face->file, face->index));
        EXPECT_EQ(face->family, "Tahoma") << describe_font_face(*face);
        EXPECT_EQ(face->style, "Bold") << "weights 600 and 700 both map to the bold face";
    }
}

// Whether the first call adds anything depends on what ran earlier in the process, so its result
// is not checked. The two calls after it must agree.
TEST(FontLookup, AddsTheKnownFolderOnlyOnce) {
    add_known_font_directories();
    EXPECT_EQ(add_known_font_directories(), add_known_font_directories());
}

TEST(FontLookup, UnknownFamilyFallsBackToAFaceThatCanDrawText) {
    std::string error;
    auto face = find_font_face("No Such Family Anywhere", 400, &error);
    ASSERT_TRUE(face) << error;
    EXPECT_NE(face->family, "No Such Family Anywhere");
    EXPECT_TRUE(face_has_text_glyphs(face->file, face->index));
}

// One path cannot be opened and the other is a readable text file, so both kinds of failure have
// to end in false.
TEST(FontLookup, RejectsFilesThatAreNoFonts) {
    EXPECT_FALSE(face_has_text_glyphs("/nonexistent/font.ttf", 0));
    EXPECT_FALSE(face_has_text_glyphs("/etc/passwd", 0));
}

TEST(FontLookup, DescribesTheShowFonts) {
    const std::string report = describe_show_fonts();
    EXPECT_NE(report.find("bitmap font: Tahoma"), std::string::npos) << report;
    EXPECT_NE(report.find("outline font: Tahoma"), std::string::npos) << report;
}
