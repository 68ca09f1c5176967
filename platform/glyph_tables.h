#pragma once
// The show's text as a data file, for systems without FreeType and GLU (the
// web page): the bitmap-font glyphs at the sizes the show uses, the outline
// glyphs, and what the desktop's GLU tessellator made of each outline.
// tools/glyphs writes the file from the desktop's fonts; the page reads it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "toolkit/glyph_shape.h"

// One callback of the tessellator: a primitive begins (value: its mode), a
// vertex is emitted (value: the index of an input vertex, or of a vertex
// made by the combine callback at `point`), or the primitive ends.
struct TessellationEvent {
    enum Kind : std::uint8_t { BEGIN, INPUT_VERTEX, COMBINED_VERTEX, END };
    Kind kind = BEGIN;
    std::int32_t value = 0;
    double point[3] = {0, 0, 0};
};

struct GlyphTables {
    // bitmap glyphs by pixel height, for codes 32 to 127 (absent: empty)
    std::map<int, std::vector<GlyphBitmap>> bitmaps;
    std::map<int, std::vector<bool>> bitmap_present;
    // outline glyphs for codes 0 to 254
    std::vector<GlyphShape> outlines;
    std::vector<bool> outline_present;
    // tessellations by the key of their input (tessellation_key)
    std::map<std::uint64_t, std::vector<TessellationEvent>> tessellations;
};

// The key of a polygon's input: its contours' vertex coordinates in order.
std::uint64_t tessellation_key(const std::vector<std::vector<GlyphPoint>>& contours);

bool write_glyph_tables(const GlyphTables& tables, const std::string& path, std::string* error);
bool read_glyph_tables(const std::string& path, GlyphTables* tables, std::string* error);
