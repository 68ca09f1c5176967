// The volume column: first-tick actions and the slides on later ticks.
#include "player_fixture.h"
#include "support/case_name.h"

namespace {

struct ColumnCase {
    uint8_t value;
    int volume, panning;  // after apply_volume_column from volume 30, panning 100
    uint8_t requests;
};

class VolumeColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(VolumeColumnTest, FirstTickAction) {
    const ColumnCase c = GetParam();
    ChannelState channel{};
    channel.volume = 30;
    channel.panning = 100;
    apply_volume_column(channel, c.value);
    EXPECT_EQ(channel.volume, c.volume);
    EXPECT_EQ(channel.panning, c.panning);
    EXPECT_EQ(channel.update_flags, c.requests);
}

INSTANTIATE_TEST_SUITE_P(
    Values, VolumeColumnTest,
    ::testing::Values(ColumnCase{0x10, 0, 100, update_volume}, ColumnCase{0x50, 64, 100, update_volume},
                      ColumnCase{0x3A, 42, 100, update_volume}, ColumnCase{0x51, 30, 100, 0},
                      ColumnCase{0x5F, 30, 100, 0}, ColumnCase{0x65, 25, 100, update_volume},
                      ColumnCase{0x6F, 15, 100, update_volume}, ColumnCase{0x7F, 45, 100, update_volume},
                      ColumnCase{0x8F, 15, 100, update_volume}, ColumnCase{0x93, 33, 100, update_volume},
                      ColumnCase{0xC8, 30, 128, update_panning}, ColumnCase{0xC0, 30, 0, update_panning},
                      ColumnCase{0xD4, 30, 96, update_panning}, ColumnCase{0xEF, 30, 115, update_panning},
                      ColumnCase{0xA5, 30, 100, 0}, ColumnCase{0xB5, 30, 100, 0}),
    [](const auto& info) { return case_name("column", hex(info.param.value)); });

TEST(VolumeColumn, SlidesStopAtTheLimitsButPanningSlidesDoNot) {
    ChannelState channel{};
    channel.volume = 3;
    channel.panning = 2;
    apply_volume_column(channel, 0x6F);
    apply_volume_column(channel, 0xDF);
    EXPECT_EQ(channel.volume, 0);
    EXPECT_EQ(channel.panning, -13);
    channel.volume = 60;
    apply_volume_column(channel, 0x9F);
    EXPECT_EQ(channel.volume, 64);
}

TEST(VolumeColumn, VibratoParametersAndPortaTarget) {
    ChannelState channel{};
    channel.note_period = 3000;
    channel.porta_speed = 7;
    channel.update_flags = update_trigger | update_frequency;
    apply_volume_column(channel, 0xA6);
    apply_volume_column(channel, 0xB9);
    EXPECT_EQ(channel.vibrato_speed, 6);
    EXPECT_EQ(channel.vibrato_depth, 9);
    apply_volume_column(channel, 0xF0);  // keeps the speed, still takes the target
    EXPECT_EQ(channel.porta_speed, 7);
    EXPECT_EQ(channel.porta_target, 3000);
    EXPECT_EQ(channel.update_flags, update_frequency);
    apply_volume_column(channel, 0xF3);
    EXPECT_EQ(channel.porta_speed, 48);
}

class VolumeColumnPlayTest : public PlayerTest {
protected:
    SongFixture f{1, 4};
    int pattern = f.add_pattern(2);
    int ins = f.add_default_instrument();
    void SetUp() override { f.set_order({pattern}); }
};

TEST_F(VolumeColumnPlayTest, PlainSlidesActOnEveryTickFineSlidesOnce) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x62));  // from 64, down 2 a tick, first tick too
    f.put(pattern, 1, 0, note_cell(0, 0, 0x93));     // fine up 3, once
    start(f);
    const Values volumes = record(8, [&] { return channel(0).volume; });
    EXPECT_EQ(volumes, (Values{62, 60, 58, 56, 59, 59, 59, 59}));
}

TEST_F(VolumeColumnPlayTest, PanningSlideOnEveryTick) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0xE4));
    start(f);
    const Values panning = record(4, [&] { return channel(0).panning; });
    EXPECT_EQ(panning, (Values{132, 136, 140, 144}));
}

TEST_F(VolumeColumnPlayTest, PortamentoColumnBesideANoteChangesPitchAtOnce) {
    f.put(pattern, 0, 0, note_cell(49, ins));
    f.put(pattern, 1, 0, note_cell(61, 0, 0xF1));
    start(f);
    ticks(4);
    const MixVoice* voice = channel(0).voice;
    tick();
    EXPECT_EQ(channel(0).period, 3840);  // the note set the period already
    EXPECT_EQ(channel(0).voice, voice);  // and the sample was not restarted
    EXPECT_EQ(channel(0).porta_target, 3840);
}

TEST_F(VolumeColumnPlayTest, VibratoColumnMovesOnLaterTicks) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0xA8));
    f.put(pattern, 1, 0, note_cell(0, 0, 0xB8));
    start(f);
    ticks(4);
    const Values positions = record(4, [&] { return channel(0).vibrato_position; });
    EXPECT_EQ(positions, (Values{0, 8, 16, 24}));
    EXPECT_EQ(channel(0).vibrato_depth, 8);
}

}  // namespace
