// E6x pattern loops.
#include "player_fixture.h"
#include "support/case_name.h"

namespace {

class PatternLoopTest : public PlayerTest {};

TEST_F(PatternLoopTest, E62AfterE60RepeatsTheSectionTwice) {
    SongFixture f(1, 3);
    const int p = f.add_pattern(8);
    f.set_order({p});
    f.put(p, 2, 0, effect_cell(0xE, 0x60));
    f.put(p, 4, 0, effect_cell(0xE, 0x62));
    start(f);
    const Rows expected = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 2}, {0, 3}, {0, 4},
                           {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 0}};
    EXPECT_EQ(rows_played(3 * 15), expected);
}

TEST_F(PatternLoopTest, LoopWithoutMarkStartsAtRowZeroAndCanRunAgain) {
    SongFixture f(1, 1);
    const int p = f.add_pattern(4);
    f.set_order({p});
    f.put(p, 1, 0, effect_cell(0xE, 0x61));
    start(f);
    // rows 0,1 twice; after the order wraps the loop count is 0 again, so it repeats once more
    const Rows expected = {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 0}, {0, 1}, {0, 0}};
    EXPECT_EQ(rows_played(9), expected);
}

TEST_F(PatternLoopTest, LaterTicksOfTheLoopRowKeepItsEffects) {
    SongFixture f(2, 4);
    const int p = f.add_pattern(4);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.put(p, 0, 1, note_cell(49, ins, 0x30));  // volume 32
    f.put(p, 1, 0, effect_cell(0xE, 0x61));
    f.put(p, 1, 1, effect_cell(0xA, 0x10));  // slide up by 1 per later tick
    start(f);
    ticks(4);  // row 0
    ticks(4);  // row 1, first pass
    EXPECT_EQ(channel(1).volume, 35);
    ticks(4);  // row 0 again
    EXPECT_EQ(player().row, 0);
}

TEST_F(PatternLoopTest, LoopStateIsPerChannel) {
    SongFixture f(2, 1);
    const int p = f.add_pattern(6);
    f.set_order({p});
    f.put(p, 1, 0, effect_cell(0xE, 0x60));
    f.put(p, 2, 0, effect_cell(0xE, 0x61));
    f.put(p, 3, 1, effect_cell(0xE, 0x60));
    f.put(p, 4, 1, effect_cell(0xE, 0x61));
    start(f);
    const Rows expected = {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 3}, {0, 4}, {0, 5}};
    EXPECT_EQ(rows_played(10), expected);
}

}  // namespace

namespace {

struct LoopBreakCase {
    const char* name;
    XmCell left, right;
    std::pair<int, int> next;
};

class LoopWithBreakTest : public PlayerTest, public ::testing::WithParamInterface<LoopBreakCase> {};

// Row 3 of order 0 loops back to row 1 (E60 there) unless a break or jump
// in the same row, on either side, sets the following row.
TEST_P(LoopWithBreakTest, BreakOrJumpInTheLoopRowWins) {
    const LoopBreakCase c = GetParam();
    SongFixture f(3, 1);
    const int p = f.add_pattern(8);
    const int q = f.add_pattern(8);
    f.set_order({p, q});
    f.put(p, 1, 1, effect_cell(0xE, 0x60));
    f.put(p, 1, 2, effect_cell(0xE, 0x60));
    f.put(p, 3, 0, c.left);
    f.put(p, 3, 2, c.right);
    f.put(p, 3, 1, effect_cell(0xE, 0x62));
    start(f);
    rows_played(4);
    EXPECT_EQ(rows_played(1), (Rows{c.next})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopWithBreakTest,
                         ::testing::Values(LoopBreakCase{"loop alone", XmCell{}, XmCell{}, {0, 1}},
                                           LoopBreakCase{"break left", effect_cell(0xD, 0x05), XmCell{}, {1, 5}},
                                           LoopBreakCase{"break right", XmCell{}, effect_cell(0xD, 0x05), {1, 5}},
                                           LoopBreakCase{"jump right", XmCell{}, effect_cell(0xB, 0x00), {0, 0}},
                                           LoopBreakCase{
                                               "second loop right", XmCell{}, effect_cell(0xE, 0x61), {0, 1}}),
                         [](const auto& info) { return case_name(info.param.name); });

TEST_F(PlayerTest, OfTwoLoopsInARowTheLaterCounts) {
    SongFixture f(2, 1);
    const int p = f.add_pattern(8);
    f.set_order({p});
    f.put(p, 1, 0, effect_cell(0xE, 0x60));
    f.put(p, 2, 1, effect_cell(0xE, 0x60));
    f.put(p, 4, 0, effect_cell(0xE, 0x61));
    f.put(p, 4, 1, effect_cell(0xE, 0x61));
    start(f);
    const Rows expected = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
    EXPECT_EQ(rows_played(9), expected);
}

}  // namespace
