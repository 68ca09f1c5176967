// ECy note cut and EDy note delay.
#include "player_fixture.h"
#include "support/case_name.h"

namespace {

class CutDelayTest : public PlayerTest {
protected:
    SongFixture f{1, 6};
    int pattern = f.add_pattern(4);
    int ins = f.add_default_instrument();
    void SetUp() override { f.set_order({pattern}); }
};

TEST_F(CutDelayTest, EC3CutsOnTickThree) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0xE, 0xC3));
    start(f);
    const Values volumes = record(6, [&] { return channel(0).volume; });
    EXPECT_EQ(volumes, (Values{64, 64, 64, 0, 0, 0}));
    EXPECT_EQ(channel(0).voice->volume, 0);
}

class NoCutTest : public CutDelayTest, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(NoCutTest, CutOutsideTheRowDoesNothing) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0xE, GetParam()));
    start(f);
    const Values volumes = record(6, [&] { return channel(0).volume; });
    EXPECT_EQ(volumes, (Values{64, 64, 64, 64, 64, 64}));
}

INSTANTIATE_TEST_SUITE_P(Parameters, NoCutTest, ::testing::Values(0xC0, 0xC6, 0xCF),
                         [](const auto& info) { return case_name("effect", hex(info.param)); });

TEST_F(CutDelayTest, ED2StartsTheNoteOnTickTwo) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x20));
    f.put(pattern, 1, 0, note_cell(61, ins, 0x30, 0xE, 0xD2));
    start(f);
    ticks(6);
    const MixVoice* old_voice = channel(0).voice;
    tick();
    EXPECT_EQ(channel(0).volume, 16);  // taken back on the first tick
    EXPECT_EQ(channel(0).period, 4608);
    EXPECT_EQ(channel(0).voice, old_voice);
    tick();
    EXPECT_EQ(channel(0).voice, old_voice);
    tick();
    EXPECT_NE(channel(0).voice, old_voice);  // started, on the twin
    EXPECT_EQ(channel(0).period, 3840);
    EXPECT_EQ(channel(0).volume, 32);  // the volume column applied with the note
    EXPECT_EQ(channel(0).voice->volume, 32 * 127 / 64);
}

TEST_F(CutDelayTest, DelayBeyondTheRowNeverStartsAndHoldsChangesBack) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x50));
    f.put(pattern, 1, 0, XmCell{61, static_cast<uint8_t>(ins), 0x30, 0xE, 0xD7});
    start(f);
    ticks(6);
    const MixVoice* voice = channel(0).voice;
    const int voice_volume = voice->volume;
    ticks(6);
    EXPECT_EQ(channel(0).voice, voice);
    EXPECT_EQ(voice->volume, voice_volume);
    EXPECT_EQ(channel(0).period, 4608);
}

}  // namespace
