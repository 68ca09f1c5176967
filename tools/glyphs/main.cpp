// nolv-glyph-tables: writes the show's text as a data file for the web page:
// the bitmap-font glyphs at the show's two sizes, the outline glyphs, and
// the triangles this system's GLU tessellator makes of each outline, with
// the same contours and rules the desktop's text uses.
//   nolv-glyph-tables OUTPUT
#include <GL/glu.h>

#include <array>
#include <cstdio>
#include <deque>
#include <string>

#include "cli/console.h"
#include "platform/font_source.h"
#include "platform/glyph_tables.h"
#include "toolkit/text.h"

namespace {
struct Recording {
    const std::vector<std::array<GLdouble, 3>>* inputs = nullptr;
    std::deque<std::array<GLdouble, 3>> combined;
    std::vector<TessellationEvent> events;
};

void GLAPIENTRY on_begin(GLenum mode, void* data) {
    TessellationEvent e;
    e.kind = TessellationEvent::BEGIN;
    e.value = std::int32_t(mode);
    static_cast<Recording*>(data)->events.push_back(e);
}
void GLAPIENTRY on_end(void* data) {
    TessellationEvent e;
    e.kind = TessellationEvent::END;
    static_cast<Recording*>(data)->events.push_back(e);
}
void GLAPIENTRY on_vertex(void* vertex, void* data) {
    auto* r = static_cast<Recording*>(data);
    const auto* v = static_cast<const std::array<GLdouble, 3>*>(vertex);
    TessellationEvent e;
    const auto& inputs = *r->inputs;
    if (!inputs.empty() && v >= &inputs.front() && v <= &inputs.back()) {
        e.kind = TessellationEvent::INPUT_VERTEX;
        e.value = std::int32_t(v - &inputs.front());
    } else {
        e.kind = TessellationEvent::COMBINED_VERTEX;
        for (int k = 0; k < 3; ++k) e.point[k] = (*v)[k];
    }
    r->events.push_back(e);
}
void GLAPIENTRY on_combine(const GLdouble coords[3], void* /*vertices*/[4], const GLfloat /*weights*/[4], void** out,
                           void* data) {
    auto* r = static_cast<Recording*>(data);
    r->combined.push_back({coords[0], coords[1], coords[2]});
    *out = r->combined.back().data();
}
void GLAPIENTRY on_error(GLenum, void*) {}

// The tessellator as the desktop's text sets it up (toolkit/text.cpp).
GLUtesselator* make_recording_tessellator() {
    GLUtesselator* tess = gluNewTess();
    if (!tess) return nullptr;
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(on_begin));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<Callback>(on_end));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(on_vertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(on_combine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(on_error));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    return tess;
}

void record_tessellation(GLUtesselator* tess, const GlyphShape& shape, GlyphTables& tables) {
    const auto polylines = flatten_glyph(shape);
    if (polylines.empty()) return;
    std::vector<std::array<GLdouble, 3>> inputs;
    for (const auto& line : polylines)
        for (GlyphPoint p : line) inputs.push_back({p.x, p.y, 0.0});
    Recording recording;
    recording.inputs = &inputs;
    gluTessBeginPolygon(tess, &recording);
    std::size_t next = 0;
    for (const auto& line : polylines) {
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i < line.size(); ++i, ++next)
            gluTessVertex(tess, inputs[next].data(), inputs[next].data());
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    tables.tessellations[tessellation_key(polylines)] = recording.events;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nolv-glyph-tables OUTPUT\n");
        return 2;
    }
    std::string error;
    auto source = FreeTypeFontSource::open(&error);
    if (!source) {
        std::fprintf(stderr, "nolv-glyph-tables: %s\n", error.c_str());
        return 1;
    }
    GlyphTables tables;
    for (int width : {1024, 1280}) {
        const int height = bitmap_font_pixel_height(width);
        auto& glyphs = tables.bitmaps[height];
        auto& present = tables.bitmap_present[height];
        for (int i = 0; i < BITMAP_FONT_COUNT; ++i) {
            GlyphBitmap glyph;
            present.push_back(source->bitmap_glyph(BITMAP_FONT_FIRST + i, height, glyph));
            glyphs.push_back(glyph);
        }
    }
    GLUtesselator* tess = make_recording_tessellator();
    if (!tess) {
        std::fprintf(stderr, "nolv-glyph-tables: no GLU tessellator\n");
        return 1;
    }
    for (int code = 0; code < OUTLINE_FONT_GLYPHS; ++code) {
        GlyphShape shape;
        const bool present = source->outline_glyph(code, shape);
        tables.outline_present.push_back(present);
        tables.outlines.push_back(present ? shape : GlyphShape());
        if (present) record_tessellation(tess, shape, tables);
    }
    gluDeleteTess(tess);
    if (!write_glyph_tables(tables, argv[1], &error)) {
        std::fprintf(stderr, "nolv-glyph-tables: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
