#include <GL/glu.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <deque>
#include <string>
#include <vector>

#include "platform/glyph_tables.h"
#include "platform/web/tessellation_replay.h"

namespace {

struct Heard {
    std::vector<std::string> calls;
    std::deque<std::array<double, 3>> combined;
};

void on_begin(GLenum mode, void* h) { static_cast<Heard*>(h)->calls.push_back("begin " + std::to_string(mode)); }
void on_end(void* h) { static_cast<Heard*>(h)->calls.push_back("end"); }
void on_vertex(void* v, void* h) {
    const auto* p = static_cast<const double*>(v);
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", p[0], p[1]);
    static_cast<Heard*>(h)->calls.push_back(text);
}
void on_combine(const GLdouble c[3], void* [4], const GLfloat[4], void** out, void* h) {
    auto* heard = static_cast<Heard*>(h);
    heard->combined.push_back({c[0], c[1], c[2]});
    *out = heard->combined.back().data();
}

GLUtesselator* tessellator() {
    GLUtesselator* tess = gluNewTess();
    using Callback = void (*)();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(on_begin));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<Callback>(on_end));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(on_vertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(on_combine));
    return tess;
}

void feed(GLUtesselator* tess, Heard* heard, std::vector<std::array<double, 3>>& points) {
    gluTessBeginPolygon(tess, heard);
    gluTessBeginContour(tess);
    for (auto& p : points) gluTessVertex(tess, p.data(), p.data());
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
}

TEST(TessellationReplay, ReplaysTheRecordingOfTheSameContoursOnly) {
    std::vector<std::array<double, 3>> square = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}};
    const std::vector<std::vector<GlyphPoint>> contours = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::map<std::uint64_t, std::vector<TessellationEvent>> replays;
    auto& events = replays[tessellation_key(contours)];
    events.push_back({TessellationEvent::BEGIN, GL_TRIANGLES, {0, 0, 0}});
    for (int i : {0, 1, 2}) events.push_back({TessellationEvent::INPUT_VERTEX, i, {0, 0, 0}});
    events.push_back({TessellationEvent::INPUT_VERTEX, 3, {0, 0, 0}});
    events.push_back({TessellationEvent::COMBINED_VERTEX, 0, {0.5, 0.5, 0}});
    events.push_back({TessellationEvent::INPUT_VERTEX, 0, {0, 0, 0}});
    events.push_back({TessellationEvent::END, 0, {0, 0, 0}});
    set_tessellation_replays(&replays);

    GLUtesselator* tess = tessellator();
    Heard heard;
    feed(tess, &heard, square);
    const std::vector<std::string> expected = {"begin 4", "0,0", "1,0", "1,1", "0,1", "0.5,0.5", "0,0", "end"};
    EXPECT_EQ(heard.calls, expected);

    const int unmatched = unmatched_tessellations();
    square[2][0] = 2;  // another polygon: nothing recorded for it
    Heard other;
    feed(tess, &other, square);
    EXPECT_TRUE(other.calls.empty());
    EXPECT_EQ(unmatched_tessellations(), unmatched + 1);
    gluDeleteTess(tess);
    set_tessellation_replays(nullptr);
}

TEST(GlyphTables, ReadBackAsWrittenAndDamagedFilesAreRefused) {
    GlyphTables tables;
    GlyphBitmap glyph;
    glyph.width = 9, glyph.rows = 2, glyph.left = 1, glyph.top = 2, glyph.advance = 10.5f;
    glyph.bits = {1, 2, 3, 4};
    tables.bitmaps[60] = {glyph, GlyphBitmap()};
    tables.bitmap_present[60] = {true, false};
    GlyphShape shape;
    shape.advance = 0.6;
    OutlineContour contour;
    contour.start = {0.1, 0.2};
    OutlineSegment curve;
    curve.kind = OutlineSegment::QUADRATIC;
    curve.control[0] = {0.3, 0.4};
    curve.end = {0.5, 0.1};
    contour.segments = {curve};
    shape.contours = {contour};
    tables.outlines = {shape};
    tables.outline_present = {true};
    tables.tessellations[42] = {{TessellationEvent::COMBINED_VERTEX, 0, {0.25, 0.5, 0}}};
    const std::string path = ::testing::TempDir() + "glyphs.bin";
    std::string error;
    ASSERT_TRUE(write_glyph_tables(tables, path, &error)) << error;

    GlyphTables back;
    ASSERT_TRUE(read_glyph_tables(path, &back, &error)) << error;
    ASSERT_EQ(back.bitmaps[60].size(), 2u);
    EXPECT_EQ(back.bitmaps[60][0].bits, glyph.bits);
    EXPECT_EQ(back.bitmaps[60][0].width, 9);
    EXPECT_FLOAT_EQ(back.bitmaps[60][0].advance, 10.5f);
    EXPECT_EQ(back.bitmap_present[60], (std::vector<bool>{true, false}));
    ASSERT_EQ(back.outlines.size(), 1u);
    ASSERT_EQ(back.outlines[0].contours.size(), 1u);
    EXPECT_EQ(back.outlines[0].contours[0].segments[0].kind, OutlineSegment::QUADRATIC);
    EXPECT_DOUBLE_EQ(back.outlines[0].contours[0].segments[0].control[0].y, 0.4);
    EXPECT_DOUBLE_EQ(back.tessellations[42][0].point[1], 0.5);

    // Cut short: an error, not a table with holes.
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    ASSERT_EQ(truncate(path.c_str(), size - 5), 0);
    EXPECT_FALSE(read_glyph_tables(path, &back, &error));
    EXPECT_NE(error.find("cut short"), std::string::npos) << error;
}

}  // namespace
