#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/font_directories.h"

namespace {
std::string pattern_string(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

FcPattern* make_request(const std::string& family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

std::optional<FontFaceFile> usable_face(FcPattern* request, FcPattern* candidate) {
    FcPattern* prepared = FcFontRenderPrepare(nullptr, request, candidate);
    if (!prepared) return std::nullopt;
    FontFaceFile face;
    face.file = pattern_string(prepared, FC_FILE);
    FcPatternGetInteger(prepared, FC_INDEX, 0, &face.index);
    face.family = pattern_string(prepared, FC_FAMILY);
    face.style = pattern_string(prepared, FC_STYLE);
    FcPatternDestroy(prepared);
    if (face.file.empty() || !face_has_text_glyphs(face.file, face.index)) return std::nullopt;
    return face;
}
}  // namespace

bool face_has_text_glyphs(const std::string& file, int index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    bool complete = FT_New_Face(library, file.c_str(), index, &face) == 0 && FT_IS_SCALABLE(face);
    for (FT_ULong code = 33; complete && code <= 126; ++code) complete = FT_Get_Char_Index(face, code) != 0;
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return complete;
}

std::optional<FontFaceFile> find_font_face(const std::string& family, int weight, std::string* error) {
    add_known_font_directories();
    std::optional<FontFaceFile> found;
    FcPattern* request = make_request(family, weight);
    FcResult result = FcResultNoMatch;
    FcFontSet* candidates = FcFontSort(nullptr, request, FcTrue, nullptr, &result);
    for (int i = 0; candidates && i < candidates->nfont && !found; ++i)
        found = usable_face(request, candidates->fonts[i]);
    if (candidates) FcFontSetDestroy(candidates);
    FcPatternDestroy(request);
    if (!found && error)
        *error = "no usable font for \"" + family + "\" (weight " + std::to_string(weight) + "): install the " +
                 family +
                 " font (on Debian: fonts-wine) or any font "
                 "with the ASCII characters";
    return found;
}

std::string describe_font_face(const FontFaceFile& face) {
    return face.family + " " + face.style + " (" + face.file + ")";
}
