#pragma once
// Finding a font face by family and weight through fontconfig, the way the
// show asks for its typeface, and checking the face can draw text.
#include <optional>
#include <string>

struct FontFaceFile {
    std::string file;  // path of the font file
    int index = 0;     // face index inside the file
    std::string family;
    std::string style;
};

// The best face for `family` at the Windows-style weight (400 normal, 600
// semibold, 700 bold) that holds a glyph for every printable ASCII
// character. When fontconfig offers only substitutes, the closest usable
// substitute is returned. None when no usable face exists; *error then
// names the font that is missing.
std::optional<FontFaceFile> find_font_face(const std::string& family, int weight, std::string* error);

// True when the face at file/index opens and maps every character 33..126.
bool face_has_text_glyphs(const std::string& file, int index);

// "Tahoma Bold (/usr/share/wine/fonts/tahomabd.ttf)"
std::string describe_font_face(const FontFaceFile& face);
