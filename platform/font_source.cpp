#include "platform/font_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstring>

struct FreeTypeFontSource::Faces {
    FT_Library library = nullptr;
    FT_Face bitmap = nullptr;
    FT_Face outline = nullptr;
    int bitmap_pixel_height = 0;

    ~Faces() {
        if (bitmap) FT_Done_Face(bitmap);
        if (outline) FT_Done_Face(outline);
        if (library) FT_Done_FreeType(library);
    }
};

FreeTypeFontSource::FreeTypeFontSource() : faces_(std::make_unique<Faces>()) {}
FreeTypeFontSource::~FreeTypeFontSource() = default;

namespace {
bool open_face(FT_Library library, const FontFaceFile& file, FT_Face* face, std::string* error) {
    if (FT_New_Face(library, file.file.c_str(), file.index, face) == 0) return true;
    *face = nullptr;
    if (error) *error = "cannot open the font file " + file.file;
    return false;
}

FT_UInt glyph_index(FT_Face face, int code) {
    const unsigned character = windows_1252_to_unicode(code);
    return character ? FT_Get_Char_Index(face, character) : 0;  // 0: the missing-glyph box
}
}  // namespace

std::unique_ptr<FreeTypeFontSource> FreeTypeFontSource::open(std::string* error) {
    std::unique_ptr<FreeTypeFontSource> source(new FreeTypeFontSource());
    auto bitmap = find_font_face(SHOW_FONT_FAMILY, BITMAP_FONT_WEIGHT, error);
    if (!bitmap) return nullptr;
    auto outline = find_font_face(SHOW_FONT_FAMILY, OUTLINE_FONT_WEIGHT, error);
    if (!outline) return nullptr;
    source->bitmap_file_ = *bitmap;
    source->outline_file_ = *outline;
    Faces& faces = *source->faces_;
    if (FT_Init_FreeType(&faces.library) != 0) {
        faces.library = nullptr;
        if (error) *error = "cannot start FreeType";
        return nullptr;
    }
    if (!open_face(faces.library, *bitmap, &faces.bitmap, error) ||
        !open_face(faces.library, *outline, &faces.outline, error))
        return nullptr;
    return source;
}

bool FreeTypeFontSource::bitmap_glyph(int code, int pixel_height, GlyphBitmap& out) {
    FT_Face face = faces_->bitmap;
    if (pixel_height != faces_->bitmap_pixel_height) {
        // A negative character height asks for the em height in pixels.
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_height)) != 0) return false;
        faces_->bitmap_pixel_height = pixel_height;
    }
    if (FT_Load_Glyph(face, glyph_index(face, code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows > 0) return false;
    out.width = int(bitmap.width);
    out.rows = int(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = float(slot->advance.x) / 64.0f;
    const int row_bytes = out.row_bytes();
    out.bits.assign(std::size_t(row_bytes) * out.rows, 0);
    for (int row = 0; row < out.rows; ++row) {
        const unsigned char* src = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        if (bitmap.pitch < 0) src = bitmap.buffer + std::ptrdiff_t(out.rows - 1 - row) * -bitmap.pitch;
        std::memcpy(&out.bits[std::size_t(row) * row_bytes], src, row_bytes);
    }
    return true;
}

namespace {
struct OutlineBuilder {
    GlyphShape* shape;
    double scale;  // font units to em

    GlyphPoint point(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }
    void add(OutlineSegment::Kind kind, GlyphPoint c0, GlyphPoint c1, GlyphPoint end) {
        if (shape->contours.empty()) return;
        OutlineSegment segment;
        segment.kind = kind;
        segment.control[0] = c0;
        segment.control[1] = c1;
        segment.end = end;
        shape->contours.back().segments.push_back(segment);
    }
};

int move_to(const FT_Vector* to, void* user) {
    auto* b = static_cast<OutlineBuilder*>(user);
    b->shape->contours.push_back(OutlineContour{b->point(to), {}});
    return 0;
}
int line_to(const FT_Vector* to, void* user) {
    auto* b = static_cast<OutlineBuilder*>(user);
    b->add(OutlineSegment::LINE, {}, {}, b->point(to));
    return 0;
}
int conic_to(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* b = static_cast<OutlineBuilder*>(user);
    b->add(OutlineSegment::QUADRATIC, b->point(control), {}, b->point(to));
    return 0;
}
int cubic_to(const FT_Vector* c0, const FT_Vector* c1, const FT_Vector* to, void* user) {
    auto* b = static_cast<OutlineBuilder*>(user);
    b->add(OutlineSegment::CUBIC, b->point(c0), b->point(c1), b->point(to));
    return 0;
}
}  // namespace

bool FreeTypeFontSource::outline_glyph(int code, GlyphShape& out) {
    FT_Face face = faces_->outline;
    // Unscaled, unhinted design outlines: the em square becomes one unit.
    if (FT_Load_Glyph(face, glyph_index(face, code), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || face->units_per_EM == 0) return false;
    out = GlyphShape();
    OutlineBuilder builder{&out, 1.0 / face->units_per_EM};
    const FT_Outline_Funcs funcs = {move_to, line_to, conic_to, cubic_to, 0, 0};
    if (FT_Outline_Decompose(&slot->outline, &funcs, &builder) != 0) return false;
    out.advance = double(slot->metrics.horiAdvance) * builder.scale;
    return true;
}

std::string describe_show_fonts() {
    std::string error;
    auto source = FreeTypeFontSource::open(&error);
    if (!source) return "fonts: " + error;
    return "bitmap font: " + describe_font_face(source->bitmap_face()) +
           "\noutline font: " + describe_font_face(source->outline_face());
}

unsigned windows_1252_to_unicode(int code) {
    // 0x80..0x9F differ from Latin-1; 0 marks the five unassigned codes.
    static const unsigned short high_controls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code < 0 || code > 255) return 0;
    if (code >= 0x80 && code <= 0x9F) return high_controls[code - 0x80];
    return unsigned(code);
}
