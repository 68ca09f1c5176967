// Rxy multi retrig and E9y retrigger.
#include "player_fixture.h"
#include "support/case_name.h"

namespace {

class RetrigTest : public PlayerTest {
protected:
    SongFixture f{1, 6};
    int pattern = f.add_pattern(4);
    int ins = f.add_default_instrument();
    void SetUp() override { f.set_order({pattern}); }
};

TEST_F(RetrigTest, R12DropsVolumeAndRestartsOnTicksTwoAndFour) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x30, 27, 0x12));
    start(f);
    std::vector<int> volumes;
    std::vector<const MixVoice*> voices;
    for (int t = 0; t < 6; ++t) {
        tick();
        volumes.push_back(channel(0).volume);
        voices.push_back(channel(0).voice);
    }
    EXPECT_EQ(volumes, (Values{32, 32, 31, 31, 30, 30}));
    EXPECT_EQ(voices[1], voices[0]);
    EXPECT_NE(voices[2], voices[1]);  // a trigger moves the channel to the twin
    EXPECT_EQ(voices[3], voices[2]);
    EXPECT_NE(voices[4], voices[3]);
    EXPECT_EQ(channel(0).voice->position, 0u);
}

struct ModeCase {
    int mode;
    int volume_after;
};

class RetrigModeTest : public RetrigTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RetrigModeTest, VolumeChangeByMode) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x10 + 40, 27, static_cast<uint8_t>(GetParam().mode << 4 | 1)));
    start(f);
    ticks(2);
    EXPECT_EQ(channel(0).volume, GetParam().volume_after);
}

INSTANTIATE_TEST_SUITE_P(Modes, RetrigModeTest,
                         ::testing::Values(ModeCase{0, 40}, ModeCase{1, 39}, ModeCase{2, 38}, ModeCase{3, 36},
                                           ModeCase{4, 32}, ModeCase{5, 24}, ModeCase{6, 26}, ModeCase{7, 20},
                                           ModeCase{8, 40}, ModeCase{9, 41}, ModeCase{10, 42}, ModeCase{11, 44},
                                           ModeCase{12, 48}, ModeCase{13, 56}, ModeCase{14, 60},
                                           ModeCase{15, 64}),  // 80 limited
                         [](const auto& info) { return case_name("mode", info.param.mode); });

TEST_F(RetrigTest, RetrigModeFiveStopsAtZero) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x10 + 10, 27, 0x51));
    start(f);
    ticks(2);
    EXPECT_EQ(channel(0).volume, 0);
}

TEST_F(RetrigTest, R00KeepsTheLastIntervalAndMode) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x30, 27, 0x13));
    f.put(pattern, 1, 0, effect_cell(27, 0x00));
    start(f);
    ticks(6);
    tick();
    EXPECT_EQ(channel(0).retrig_interval, 3);
    EXPECT_EQ(channel(0).retrig_mode, 1);
    ticks(3);
    EXPECT_EQ(channel(0).volume, 30);  // one step down on tick 3 of each row
}

TEST_F(RetrigTest, E93RestartsOnTicksThreeOnly) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0xE, 0x93));
    start(f);
    std::vector<const MixVoice*> voices;
    for (int t = 0; t < 6; ++t) {
        tick();
        voices.push_back(channel(0).voice);
    }
    EXPECT_EQ(voices[2], voices[0]);
    EXPECT_NE(voices[3], voices[2]);
    EXPECT_EQ(voices[5], voices[3]);
}

TEST_F(RetrigTest, E90DoesNothing) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0xE, 0x90));
    start(f);
    tick();
    const MixVoice* voice = channel(0).voice;
    ticks(5);
    EXPECT_EQ(channel(0).voice, voice);
}

}  // namespace
