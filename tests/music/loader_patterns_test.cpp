// Pattern decoding: packed and unpacked cells, the stored note and
// instrument rules, empty, missing and 0-row patterns.
#include "loader_modules.h"

#include <gtest/gtest.h>

namespace {

using xmwriter::Cell;
using xmwriter::Packing;

struct CellCase {
    const char* name;
    Cell written;
    XmCell expected;
};

const CellCase cell_cases[] = {
    {"empty", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {"note only", {49, 0, 0, 0, 0}, {49, 0, 0, 0, 0}},
    {"instrument only", {0, 3, 0, 0, 0}, {0, 3, 0, 0, 0}},
    {"volume and parameter", {0, 0, 0x40, 0, 0x12}, {0, 0, 0x40, 0, 0x12}},
    {"effect only", {0, 0, 0, 0x0F, 0}, {0, 0, 0, 0x0F, 0}},
    {"all five", {1, 2, 0x30, 0x0A, 0x0F}, {1, 2, 0x30, 0x0A, 0x0F}},
    {"key off", {97, 1, 0, 0, 0}, {note_key_off, 1, 0, 0, 0}},
    {"instrument above 128", {12, 200, 0, 0, 0}, {12, 0, 0, 0, 0}},
    {"instrument 128 kept", {12, 128, 0, 0, 0}, {12, 128, 0, 0, 0}},
};

bool same_cell(const XmCell& a, const XmCell& b) {
    return a.note == b.note && a.instrument == b.instrument && a.volume == b.volume && a.effect == b.effect &&
           a.parameter == b.parameter;
}

TEST(LoaderPatterns, CellsDecodePackedAndUnpacked) {
    for (Packing packing : {Packing::packed, Packing::unpacked}) {
        xmwriter::Module m = basic_module(2, static_cast<int>(std::size(cell_cases)));
        m.patterns[0].packing = packing;
        // A marker in channel 1 of every row checks that no cell eats its neighbour's bytes.
        for (int r = 0; r < static_cast<int>(std::size(cell_cases)); ++r) {
            m.patterns[0].at(r, 0) = cell_cases[r].written;
            m.patterns[0].at(r, 1) = {static_cast<std::uint8_t>(r + 1), 0, 0, 0, 0};
        }
        const Loaded song = load_module(m);
        ASSERT_TRUE(song) << song.error;
        for (int r = 0; r < static_cast<int>(std::size(cell_cases)); ++r) {
            EXPECT_TRUE(same_cell(cell_at(*song, 0, r, 0), cell_cases[r].expected))
                << cell_cases[r].name << (packing == Packing::packed ? " packed" : " unpacked");
            EXPECT_EQ(cell_at(*song, 0, r, 1).note, r + 1) << cell_cases[r].name;
        }
    }
}

TEST(LoaderPatterns, MaskByteAloneIsAnEmptyCellOfOneByte) {
    xmwriter::Module m = basic_module(1, 2);
    m.patterns[0].at(1, 0) = {5, 0, 0, 0, 0};
    m.patterns[0].omit_empty_data = false;
    std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    // Pattern data start after the 336-byte header and the 9-byte pattern header.
    ASSERT_EQ(bytes[xmwriter::header_bytes + 9], 0x80);
    ASSERT_EQ(bytes[xmwriter::header_bytes + 10], 0x81);
    const Loaded song = load_bytes(bytes);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(cell_at(*song, 0, 0, 0).note, 0);
    EXPECT_EQ(cell_at(*song, 0, 1, 0).note, 5);
}

TEST(LoaderPatterns, EmptyPatternConsumesNoData) {
    xmwriter::Module m = basic_module(2, 8);
    m.orders = {0, 1};
    m.patterns.push_back(xmwriter::make_pattern(3, 2));
    m.patterns[1].at(2, 1) = {60, 1, 0, 0, 0};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->patterns[0].rows, 8);
    EXPECT_EQ(song->patterns[1].rows, 3);
    EXPECT_EQ(song->patterns[0].cells, nullptr);
    EXPECT_EQ(cell_at(*song, 1, 2, 1).note, 60);
}

TEST(LoaderPatterns, OrdersBeyondTheFilesPatternsGet64EmptyRows) {
    xmwriter::Module m = basic_module(3, 4);
    m.orders = {0, 4, 2};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->used_patterns, 5);
    EXPECT_EQ(song->pattern_count, 5);
    EXPECT_EQ(song->patterns[0].rows, 4);
    for (int p = 1; p < 5; ++p) {
        ASSERT_EQ(song->patterns[p].rows, 64) << p;
        ASSERT_NE(song->patterns[p].cells, nullptr);
        for (int i = 0; i < 64 * 3; ++i) ASSERT_EQ(song->patterns[p].cells[i].note, 0);
    }
}

TEST(LoaderPatterns, PatternsBeyondTheSongAreStillLoaded) {
    xmwriter::Module m = basic_module(1, 2);
    m.patterns.push_back(xmwriter::make_pattern(5, 1));
    m.patterns[1].at(4, 0) = {7, 0, 0, 0, 0};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->used_patterns, 1);
    EXPECT_EQ(song->pattern_count, 2);
    EXPECT_EQ(cell_at(*song, 1, 4, 0).note, 7);
}

TEST(LoaderPatterns, ZeroRowPatternPlaysAs64EmptyRows) {
    xmwriter::Module m = basic_module(2, 4);
    m.orders = {0, 1};
    m.patterns.push_back(xmwriter::make_pattern(0, 2));
    m.patterns.push_back(xmwriter::make_pattern(2, 2));
    m.patterns[2].at(1, 0) = {33, 0, 0, 0, 0};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->patterns[1].rows, 64);
    EXPECT_EQ(song->patterns[1].cells, nullptr);  // played as empty rows
    EXPECT_EQ(cell_at(*song, 2, 1, 0).note, 33);
}

}  // namespace
