/*
 * Checks the parser for text dialog templates and the conversion of dialog units to pixels. The
 * first two tests go through embedded_setup_dialog, which looks up DIALOG 106 among the linked-in
 * resources and parses it, so they pin the embedded data as well as the parser. The next three
 * feed in short templates written in place. The last two are plain arithmetic: text measurements
 * give base units, and base units turn a rectangle in dialog units into a pixel box.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dialog_template.h"
#include "resources/embedded_resources.h"

namespace {

// Failures are recorded with EXPECT because ASSERT returns without a value and so does not compile
// in a function that returns one. The caller goes on with whatever the dialog holds by then, and
// its own checks fail as well.
DialogTemplate embedded_setup_dialog() {
    const auto resource = find_embedded_resource("DIALOG", 106);
    EXPECT_TRUE(resource.has_value());
    DialogTemplate dialog;
    std::string error;
    if (resource) {
        const std::string_view text(reinterpret_cast<const char*>(resource->data), resource->size);
        EXPECT_TRUE(parse_dialog_template(text, &dialog, &error)) << error;
    }
    return dialog;
}

TEST(DialogTemplate, EmbeddedSetupDialogHasCaptionFontAndSize) {
    const DialogTemplate dialog = embedded_setup_dialog();
    EXPECT_EQ(dialog.caption, "Quillmot");
    EXPECT_EQ(dialog.font_name, "MS Sans Serif");
    EXPECT_EQ(dialog.font_points, 8);
    EXPECT_EQ(dialog.rect.x, 0);
    EXPECT_EQ(dialog.rect.y, 0);
    EXPECT_EQ(dialog.rect.width, 84);
    EXPECT_EQ(dialog.rect.height, 123);
}

TEST(DialogTemplate, EmbeddedSetupDialogHasTheEightControls) {
    struct Expected {
        int id;
        const char* text;
        ControlKind kind;
        bool tab_stop;
        int x, y, w, h;
    };
    // Entries are compared by index, so this table follows the order of the template, where 1014
    // stands before 1013. Both group boxes have the id -1, so an id alone does not single out a
    // control.
    const Expected expected[] = {
        {1006, "Run", ControlKind::PushButton, true, 11, 83, 58, 15},
        {1007, "Quit", ControlKind::PushButton, true, 11, 102, 58, 15},
        {1008, "Fullscreen", ControlKind::CheckBox, true, 13, 13, 48, 10},
        {1009, "Music", ControlKind::CheckBox, true, 13, 25, 35, 10},
        {1014, "1280x1024", ControlKind::RadioButton, false, 12, 53, 51, 10},
        {1013, "1024x768", ControlKind::RadioButton, false, 12, 66, 47, 10},
        {-1, "Options", ControlKind::GroupBox, false, 9, 2, 61, 39},
        {-1, "Resolution", ControlKind::GroupBox, false, 9, 42, 61, 39},
    };
    const DialogTemplate dialog = embedded_setup_dialog();
    // This has to stop the test on a mismatch: the loop below indexes the parsed controls by the
    // length of the table and would run past the end of a shorter list.
    ASSERT_EQ(dialog.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DialogControl& c = dialog.controls[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.text, e.text);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.tab_stop, e.tab_stop);
        EXPECT_EQ(c.rect.x, e.x);
        EXPECT_EQ(c.rect.y, e.y);
        EXPECT_EQ(c.rect.width, e.w);
        EXPECT_EQ(c.rect.height, e.h);
    }
}

TEST(DialogTemplate, QuotedTextKeepsItsSpaces) {
    DialogTemplate dialog;
    std::string error;
    // One template mixes an indented comment, an empty line and a CRLF ending among LF ones. The
    // double space in "A  B" must survive, so quoted text cannot be split at spaces and joined
    // again with one.
    ASSERT_TRUE(
        parse_dialog_template("dialog 1 2 3 4 \"A  B\"\n"
                              "   # comment\n\n"
                              "control 7 checkbox notab 1 2 3 4 \"x y\"\r\n",
                              &dialog, &error))
        << error;
    EXPECT_EQ(dialog.caption, "A  B");
    ASSERT_EQ(dialog.controls.size(), 1u);
    EXPECT_EQ(dialog.controls[0].text, "x y");
    EXPECT_FALSE(dialog.controls[0].tab_stop);
}

TEST(DialogTemplate, MalformedLinesAreRejectedWithTheirNumber) {
    const char* const header = "dialog 0 0 84 123 \"Quillmot\"\n";
    const struct {
        const char* line;
    } cases[] = {
        {"control 1006 pushbutton tabstop 11 83 58 \"Run\""},      // a number missing
        {"control 1006 slider tabstop 11 83 58 15 \"Run\""},       // unknown kind
        {"control 1006 pushbutton maybe 11 83 58 15 \"Run\""},     // neither tabstop nor notab
        {"control 1006 pushbutton tabstop 11 8x3 58 15 \"Run\""},  // not a number
        {"control 1006 pushbutton tabstop 11 83 58 15 \"Run"},     // unclosed quote
        {"menu 3"},                                                // unknown line
    };
    for (const auto& c : cases) {
        DialogTemplate dialog;
        std::string error;
        EXPECT_FALSE(parse_dialog_template(std::string(header) + c.line + "\n", &dialog, &error)) << c.line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// The header alone is well formed, so the refusal comes from the empty list of controls.
TEST(DialogTemplate, TemplateWithoutControlsIsRejected) {
    DialogTemplate dialog;
    std::string error;
    EXPECT_FALSE(parse_dialog_template("dialog 0 0 84 123 \"Quillmot\"\n", &dialog, &error));
    EXPECT_FALSE(error.empty());
}

// Both divisions drop the fraction; adding 1 before halving is what turns 13 into 7 rather than 6.
// The height passes through unchanged.
TEST(DialogUnits, BaseUnitsFromTheFiftyTwoLetters) {
    EXPECT_EQ(dialog_base_units(312, 13).x, 6);  // 312 / 26 = 12, (12 + 1) / 2 = 6
    EXPECT_EQ(dialog_base_units(312, 13).y, 13);
    EXPECT_EQ(dialog_base_units(338, 16).x, 7);  // 13 -> 7: odd halves round up
    EXPECT_EQ(dialog_base_units(363, 16).x, 7);  // 13.96 truncated to 13 first
}

TEST(DialogUnits, ConvertToPixelsRoundedToNearest) {
    // With this base, x and width scale by 6 / 4 and y and height by 13 / 8. For example, a width
    // of 84 gives 84 * 6 / 4 = 126.
    const DialogBaseUnits base{6, 13};
    struct Case {
        DialogUnitRect units;
        PixelBox pixels;
    };
    // Halves go up: 16.5 must give 17, where rounding halves to even would give 16.
    const Case cases[] = {
        {{0, 0, 84, 123}, {0, 0, 126, 200}},    // 123 * 13 / 8 = 199.875
        {{11, 83, 58, 15}, {17, 135, 87, 24}},  // 16.5 -> 17, 134.875 -> 135, 24.375 -> 24
        {{13, 13, 48, 10}, {20, 21, 72, 16}},   // 19.5 -> 20, 21.125 -> 21, 16.25 -> 16
    };
    for (const Case& c : cases) {
        const PixelBox p = dialog_units_to_pixels(c.units, base);
        EXPECT_EQ(p.x, c.pixels.x);
        EXPECT_EQ(p.y, c.pixels.y);
        EXPECT_EQ(p.width, c.pixels.width);
        EXPECT_EQ(p.height, c.pixels.height);
    }
}

}  // namespace
