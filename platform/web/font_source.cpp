// The show's fonts in the web build: FreeTypeFontSource's interface over
// the glyph tables the desktop wrote (tools/glyphs), mounted with the page's
// data at /data/glyphs.bin. The tables' tessellations go to the web GLU.
#include <string>

#include "platform/font_source.h"
#include "platform/glyph_tables.h"
#include "platform/web/tessellation_replay.h"

namespace {
constexpr const char* GLYPH_TABLES_PATH = "/data/glyphs.bin";
}

struct FreeTypeFontSource::Faces {
    GlyphTables tables;
};

FreeTypeFontSource::FreeTypeFontSource() : faces_(std::make_unique<Faces>()) {}

FreeTypeFontSource::~FreeTypeFontSource() {
    // The fonts' lists are built by the time a source goes; the web GLU
    // has no more polygons to replay.
    set_tessellation_replays(nullptr);
}

std::unique_ptr<FreeTypeFontSource> FreeTypeFontSource::open(std::string* error) {
    std::unique_ptr<FreeTypeFontSource> source(new FreeTypeFontSource());
    std::string why;
    if (!read_glyph_tables(GLYPH_TABLES_PATH, &source->faces_->tables, &why)) {
        if (error) *error = "the show's glyph tables cannot be read: " + why;
        return nullptr;
    }
    source->bitmap_file_.family = source->outline_file_.family = SHOW_FONT_FAMILY;
    source->bitmap_file_.file = source->outline_file_.file = GLYPH_TABLES_PATH;
    set_tessellation_replays(&source->faces_->tables.tessellations);
    return source;
}

bool FreeTypeFontSource::bitmap_glyph(int code, int pixel_height, GlyphBitmap& out) {
    const GlyphTables& t = faces_->tables;
    const auto glyphs = t.bitmaps.find(pixel_height);
    const int index = code - BITMAP_FONT_FIRST;
    if (glyphs == t.bitmaps.end() || index < 0 || std::size_t(index) >= glyphs->second.size()) return false;
    if (!t.bitmap_present.at(pixel_height)[std::size_t(index)]) return false;
    out = glyphs->second[std::size_t(index)];
    return true;
}

bool FreeTypeFontSource::outline_glyph(int code, GlyphShape& out) {
    const GlyphTables& t = faces_->tables;
    if (code < 0 || std::size_t(code) >= t.outlines.size() || !t.outline_present[std::size_t(code)]) return false;
    out = t.outlines[std::size_t(code)];
    return true;
}

std::string describe_show_fonts() { return std::string("glyph tables: ") + GLYPH_TABLES_PATH; }
