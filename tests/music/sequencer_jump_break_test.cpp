// Bxx position jumps and Dxx pattern breaks, alone and combined in one row.
#include "player_fixture.h"
#include "support/case_name.h"

namespace {

struct JumpCase {
    const char* name;
    XmCell left, right;
    int current_order;
    std::pair<int, int> next;  // (order, row) of the following row
};

class JumpBreakTest : public PlayerTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpBreakTest, FollowingRow) {
    const JumpCase c = GetParam();
    SongFixture f(2, 1);
    for (int i = 0; i < 8; ++i) f.add_pattern(64);
    f.set_order({0, 1, 2, 3, 4, 5, 6, 7});
    f.put(c.current_order, 10, 0, c.left);
    f.put(c.current_order, 10, 1, c.right);
    start(f);
    player().next_order = c.current_order;
    player().next_row = 10;
    tick();
    ASSERT_EQ(player().order, c.current_order);
    ASSERT_EQ(player().row, 10);
    EXPECT_EQ(player().next_order, c.next.first) << c.name;
    EXPECT_EQ(player().next_row, c.next.second) << c.name;
    tick();
    EXPECT_EQ(player().order, c.next.first) << c.name;
    EXPECT_EQ(player().row, c.next.second) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JumpBreakTest,
    ::testing::Values(JumpCase{"B05 left of D12", effect_cell(0xB, 5), effect_cell(0xD, 0x12), 1, {5, 12}},
                      JumpCase{"D12 left of B05", effect_cell(0xD, 0x12), effect_cell(0xB, 5), 1, {5, 0}},
                      JumpCase{"D1F is row 25", effect_cell(0xD, 0x1F), XmCell{}, 2, {3, 25}},
                      JumpCase{"D70 is above 63", effect_cell(0xD, 0x70), XmCell{}, 2, {3, 0}},
                      JumpCase{"D63", effect_cell(0xD, 0x63), XmCell{}, 2, {3, 63}},
                      JumpCase{"D on the last order", effect_cell(0xD, 0x04), XmCell{}, 7, {0, 4}},
                      JumpCase{"B beyond the song", effect_cell(0xB, 8), XmCell{}, 3, {0, 0}},
                      JumpCase{"B backwards", effect_cell(0xB, 1), XmCell{}, 6, {1, 0}},
                      JumpCase{
                          "two breaks: the right one wins", effect_cell(0xD, 0x05), effect_cell(0xD, 0x07), 4, {5, 7}}),
    [](const auto& info) { return case_name(info.param.name); });

TEST_F(PlayerTest, BreakPastTheTargetPatternsEndStartsItAtRowZero) {
    SongFixture f(1, 1);
    const int long_pattern = f.add_pattern(64);
    const int short_pattern = f.add_pattern(16);
    f.set_order({long_pattern, short_pattern, long_pattern});
    f.put(long_pattern, 0, 0, effect_cell(0xD, 0x40));
    start(f);
    const Rows expected = {{0, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(rows_played(3), expected);
}

TEST_F(PlayerTest, LastRowOfAPatternMovesToTheNextOrder) {
    SongFixture f(1, 2);
    const int a = f.add_pattern(2);
    const int b = f.add_pattern(3);
    f.set_order({a, b, a});
    start(f);
    const Rows expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {0, 0}};
    EXPECT_EQ(rows_played(16), expected);
}

}  // namespace
