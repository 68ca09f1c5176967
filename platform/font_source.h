#pragma once
// The show's two fonts on FreeType: the bitmap font from "Tahoma" at weight
// 600 and the outline font from "Tahoma" at weight 700, both found through
// fontconfig. Character codes are read in the Windows-1252 code page.
#include <memory>
#include <string>

#include "platform/font_lookup.h"
#include "toolkit/text.h"

class FreeTypeFontSource : public FontSource {
public:
    ~FreeTypeFontSource() override;

    // Finds and opens both faces. Null when either cannot be had; *error
    // then says which font is missing.
    static std::unique_ptr<FreeTypeFontSource> open(std::string* error);

    bool bitmap_glyph(int code, int pixel_height, GlyphBitmap& out) override;
    bool outline_glyph(int code, GlyphShape& out) override;

    const FontFaceFile& bitmap_face() const { return bitmap_file_; }
    const FontFaceFile& outline_face() const { return outline_file_; }

private:
    struct Faces;
    FreeTypeFontSource();
    std::unique_ptr<Faces> faces_;
    FontFaceFile bitmap_file_, outline_file_;
};

constexpr const char* SHOW_FONT_FAMILY = "Tahoma";
constexpr int BITMAP_FONT_WEIGHT = 600;
constexpr int OUTLINE_FONT_WEIGHT = 700;

// Which faces the show's fonts come from, one line each, or why none can be
// had: for the program's --version.
std::string describe_show_fonts();

// The Unicode character of a Windows-1252 byte (0 where the code page has
// none).
unsigned windows_1252_to_unicode(int code);
