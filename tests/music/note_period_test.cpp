// Note periods under the linear and the Amiga frequency tables.
#include <gtest/gtest.h>

#include "music/xm_song.h"
#include "support/case_name.h"

#include <string>

using namespace nolv::xm::detail;

namespace {

struct PeriodCase {
    bool linear;
    uint32_t real_note;
    int32_t finetune;
    int32_t period;
};

class NotePeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(NotePeriodTest, PeriodOfNote) {
    const PeriodCase c = GetParam();
    XmSong song{};
    song.flags = c.linear ? linear_frequencies : 0;
    EXPECT_EQ(note_period_for(song, c.real_note, c.finetune), c.period);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NotePeriodTest,
    ::testing::Values(PeriodCase{true, 48, 0, 4608}, PeriodCase{true, 48, 127, 4545}, PeriodCase{true, 48, -128, 4672},
                      PeriodCase{true, 48, -1, 4608},  // the halving truncates toward 0
                      PeriodCase{true, 0, 0, 7680}, PeriodCase{true, 95, 0, 1600}, PeriodCase{false, 48, 0, 1712},
                      PeriodCase{false, 60, 0, 856}, PeriodCase{false, 36, 0, 3424}),
    [](const auto& info) {
        const PeriodCase& c = info.param;
        return case_name(c.linear ? "linear" : "amiga", "note", c.real_note, "finetune", c.finetune);
    });

// The tracker's Amiga table (the tracker profile): 16 finetunes a semitone,
// the odd ones halfway between, the line between two of them, halved each
// octave up, rounding down; as libopenmpt plays FastTracker 2's modules.
struct TrackerAmigaCase {
    const char* what;
    uint32_t real_note;
    int32_t finetune;
    int32_t period;
};

const TrackerAmigaCase tracker_amiga_cases[] = {
    {"c5", 60, 0, 856},
    {"c5_a_row_of_the_table", 60, 16, 850},
    {"c5_the_lowest_row", 60, -128, 907},
    {"c5_halfway_between_rows", 60, -120, 903},
    {"c5_on_the_line_up", 60, 13, 851},
    {"c5_on_the_line_down", 60, -13, 860},
    {"c5_the_top_reaches_c_sharp", 60, 127, 808},
    {"a3_halfway_before_halving", 45, -8, 2042},
    {"a3_on_the_line_down", 45, -13, 2048},
    {"a3_on_the_line_up", 45, 13, 2022},
    {"b4_a_row", 59, -32, 920},
    {"b4_past_the_last_row_stays", 59, 127, 862},
    {"b6_halved_twice_more", 83, 120, 215},
    {"c0_the_table_times_32", 0, 0, 27392},
    {"b7", 95, 0, 113},
    {"a_sharp_9", 118, 0, 30},
};

class TrackerAmigaPeriodTest : public ::testing::TestWithParam<TrackerAmigaCase> {};

TEST_P(TrackerAmigaPeriodTest, PeriodFromTheTable) {
    const TrackerAmigaCase c = GetParam();
    EXPECT_EQ(tracker_amiga_period(c.real_note, c.finetune), c.period);
}

INSTANTIATE_TEST_SUITE_P(Tracker, TrackerAmigaPeriodTest, ::testing::ValuesIn(tracker_amiga_cases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(AmigaPeriod, FinetuneMovesPartWayToTheNeighbouringSemitone) {
    const int32_t c4 = amiga_period(48, 0);
    const int32_t up = amiga_period(48, 64);
    const int32_t down = amiga_period(48, -64);
    EXPECT_LT(up, c4);
    EXPECT_GT(up, amiga_period(49, 0));
    EXPECT_GT(down, c4);
    EXPECT_LT(down, amiga_period(47, 0));
    EXPECT_EQ(up, c4 + ((c4 - amiga_period(49, 0)) * 64) / -128);
}

TEST(AmigaPeriod, NotesBeyondTheTableStayDefined) {
    // real_note wraps to 8 bits and arpeggio adds up to 15 semitones.
    for (uint32_t note = 0; note < 271; ++note) {
        const int32_t p = amiga_period(note, -128);
        EXPECT_GE(p, 0) << note;
        EXPECT_LT(p, 1 << 24) << note;
    }
    for (uint32_t note = 0; note < 256; ++note) {
        for (int32_t finetune : {-128, 0, 127}) {
            const int32_t p = tracker_amiga_period(note, finetune);
            EXPECT_GE(p, 0) << note;
            EXPECT_LE(p, 29024) << note;
        }
    }
}

}  // namespace
