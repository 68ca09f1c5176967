// Songs the loader would mend or refuse still play without touching
// anything outside their arrays.
#include "player_fixture.h"

namespace {

TEST_F(PlayerTest, ChannelsBeyondTheTableAreNotPlayed) {
    SongFixture f(40, 2);
    const int p = f.add_pattern(4);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    for (int c = 0; c < 40; ++c) f.put(p, 0, c, note_cell(49, ins));
    start(f);
    ticks(2);  // row 0: one note per channel, none on a twin yet
    EXPECT_NE(channel(31).voice->sample, nullptr);
    for (int v = 32; v < mixer_voice_count; ++v) EXPECT_EQ(voice(v).sample, nullptr) << v;
}

TEST_F(PlayerTest, OrderEntryWithoutPatternPlaysNothingAndMovesOn) {
    SongFixture f(1, 1);
    const int p = f.add_pattern(2);
    f.set_order({p, 9, p});
    start(f);
    const Rows expected = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {0, 0}};
    EXPECT_EQ(rows_played(6), expected);
}

TEST_F(PlayerTest, EmptySongStaysSilentAtTheStart) {
    SongFixture f(4, 1);
    f.set_order({});
    start(f);
    ticks(20);
    EXPECT_EQ(player().order, 0);
    for (const MixVoice& v : player().mixer.voices) EXPECT_EQ(v.sample, nullptr);
}

TEST_F(PlayerTest, KeymapSlotsBeyondTheSamplesPlayTheEmptySample) {
    SongFixture f(1, 2);
    const int p = f.add_pattern(2);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.instrument(ins).keymap[48] = 16;
    f.instrument(ins).keymap[49] = 3;  // an empty slot
    f.put(p, 0, 0, note_cell(49, ins));
    f.put(p, 1, 0, note_cell(50, ins));
    start(f);
    tick();
    EXPECT_EQ(channel(0).voice->sample, &empty_sample);
    ticks(2);
    EXPECT_EQ(channel(0).voice->sample, &empty_sample);
}

}  // namespace
