// The arithmetic that puts the sections on the scene changes.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/composer/song_layout.h"
#include "tools/composer/song_timing.h"

namespace {
using namespace composer;

TEST(SectionTiming, TickLengthFollowsThePlayersTempoRule) {
    struct Case {
        int bpm;
        int frames;
    };
    for (const Case c : {Case{32, 3445}, Case{64, 1722}, Case{125, 882}, Case{255, 432}})
        EXPECT_EQ(frames_per_tick(c.bpm, 44100), c.frames) << c.bpm;
    for (int bpm = 32; bpm <= 255; ++bpm) EXPECT_EQ(frames_per_tick(bpm, 44100), 5 * 44100 / (2 * bpm)) << bpm;
    EXPECT_EQ(frames_per_row(), 5166);
}

TEST(SectionTiming, EverySceneChangeIsWithinOneRowOfASectionStart) {
    const std::vector<int> counts = section_row_counts();
    ASSERT_EQ(counts.size(), scene_starts_ms.size() + 1);
    const double row_ms = row_start_ms(1);
    long row = 0;
    for (std::size_t i = 0; i < scene_starts_ms.size(); ++i) {
        row += counts[i];
        EXPECT_LE(std::fabs(row_start_ms(row) - scene_starts_ms[i]), row_ms / 2) << scene_starts_ms[i];
    }
}

TEST(SectionTiming, TheSongLastsTheWholeShowAndNoMore) {
    long total = 0;
    for (int c : section_row_counts()) {
        EXPECT_GT(c, 0);
        total += c;
    }
    EXPECT_GE(row_start_ms(total), show_end_ms);
    EXPECT_LT(row_start_ms(total - 1), show_end_ms);
}

TEST(SectionTiming, OrderPositionsCoverTheSectionsExactly) {
    const SongLayout layout = make_song_layout();
    ASSERT_EQ(layout.orders.size(), 37u);
    int row = 0, breaks = 0, loops = 0;
    for (const OrderSlot& slot : layout.orders) {
        EXPECT_EQ(slot.start_row, row);
        EXPECT_GT(slot.played_rows, 0);
        EXPECT_LE(slot.stored_rows, 256);
        if (slot.break_row >= 0) {
            ++breaks;
            EXPECT_EQ(slot.break_row + 1, slot.played_rows);
            EXPECT_GT(slot.stored_rows, slot.played_rows);
        } else {
            EXPECT_EQ(slot.stored_rows + slot.loop_rows, slot.played_rows);
        }
        loops += slot.loop_rows > 0;
        row += slot.played_rows;
    }
    EXPECT_EQ(row, layout.total_rows);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(loops, 1);
}

}  // namespace
