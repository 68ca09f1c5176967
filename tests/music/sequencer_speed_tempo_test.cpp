// Fxx speed and tempo, EEx pattern delay and the tick length.
#include <cmath>

#include "player_fixture.h"

namespace {

TEST_F(PlayerTest, TickLengthForEveryTempo) {
    SongFixture f(1);
    f.set_order({f.add_pattern(1)});
    XmPlayer& s = start(f);
    for (int bpm = 32; bpm <= 255; ++bpm) {
        set_bpm(s, bpm);
        EXPECT_EQ(s.samples_per_tick, 5 * 44100 / (2 * bpm)) << bpm;
    }
    const std::pair<int, int> known[] = {{32, 3445}, {64, 1722}, {125, 882}, {255, 432}};
    for (auto [bpm, frames] : known) {
        set_bpm(s, bpm);
        EXPECT_EQ(s.samples_per_tick, frames);
        EXPECT_EQ(s.bpm, bpm);
    }
}

TEST_F(PlayerTest, F20SetsThirtyTwoBeatsPerMinute) {
    SongFixture f(1);
    const int p = f.add_pattern(4);
    f.set_order({p});
    f.put(p, 0, 0, effect_cell(0xF, 0x20));
    start(f);
    tick();
    EXPECT_EQ(player().bpm, 32);
    EXPECT_EQ(player().samples_per_tick, 3445);
}

TEST_F(PlayerTest, SpeedSetOnTheFirstTickGovernsTheSameRow) {
    SongFixture f(1, 6);
    const int p = f.add_pattern(4);
    f.set_order({p});
    f.put(p, 1, 0, effect_cell(0xF, 0x02));
    start(f);
    const Rows expected = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    EXPECT_EQ(rows_played(6 + 2 + 2 + 2), expected);
}

TEST_F(PlayerTest, F00MakesEveryTickARow) {
    SongFixture f(1, 6);
    const int p = f.add_pattern(8);
    f.set_order({p});
    f.put(p, 0, 0, effect_cell(0xF, 0x00));
    start(f);
    const Rows expected = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    EXPECT_EQ(rows_played(5), expected);
    EXPECT_EQ(player().speed, 0);
}

TEST_F(PlayerTest, EE2AtSpeedSixLastsEighteenTicksWithEffectsRunning) {
    SongFixture f(2, 6);
    const int p = f.add_pattern(4);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.put(p, 0, 0, note_cell(49, ins, 0x10));  // volume 0
    f.put(p, 1, 0, effect_cell(0xA, 0x10));
    f.put(p, 1, 1, effect_cell(0xE, 0xE2));
    start(f);
    ticks(6);
    int row1_ticks = 0;
    do {
        tick();
        ++row1_ticks;
    } while (player().tick != 0);
    EXPECT_EQ(row1_ticks, 18);
    EXPECT_EQ(channel(0).volume, 17);  // 17 later ticks of sliding
    EXPECT_EQ(player().pattern_delay, 0);
    tick();
    EXPECT_EQ(player().row, 2);
}

TEST_F(PlayerTest, LowDefaultTempoStartsAtThirtyTwo) {
    SongFixture f(1, 6, 0);
    f.set_order({f.add_pattern(1)});
    start(f);
    EXPECT_EQ(player().bpm, 32);
    EXPECT_EQ(player().samples_per_tick, 3445);
}

TEST_F(PlayerTest, StartStateFollowsTheHeader) {
    SongFixture f(3, 5, 140);
    f.set_order({f.add_pattern(1)});
    start(f);
    // A restart brings back the start state whatever was played before.
    player().channels[1].volume = 50;
    player().channels[1].voice = &voice(40);
    player().speed = 1;
    player().restart();
    EXPECT_EQ(player().speed, 5);
    EXPECT_EQ(player().bpm, 140);
    EXPECT_EQ(player().global_volume, 64);
    EXPECT_EQ(player().next_order, -1);
    EXPECT_EQ(player().next_row, -1);
    EXPECT_EQ(player().tick_samples_left, 0);
    EXPECT_EQ(channel(1).volume, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(channel(i).voice, &voice(i));
}

}  // namespace
