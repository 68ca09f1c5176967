// Note periods under the linear and the Amiga frequency tables.
#include <gtest/gtest.h>

#include "music/xm_song.h"
#include "support/case_name.h"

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
}

}  // namespace
