// The instrument's auto-vibrato: waveforms, sweep and rate.
#include <gtest/gtest.h>

#include <vector>

#include "music/effects_modulation.h"
#include "music/channel.h"
#include "music/xm_song.h"
#include "support/case_name.h"

using namespace nolv::xm::detail;

namespace {

struct WaveCase {
    uint8_t type;
    int position;
    int value;  // offset with depth 64: the waveform value itself
};

class AutoVibratoWaveTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(AutoVibratoWaveTest, WaveformValue) {
    const WaveCase c = GetParam();
    XmInstrument instrument{};
    instrument.vibrato_type = c.type;
    instrument.vibrato_depth = 64;
    ChannelState channel{};
    channel.autovibrato_position = c.position;
    auto_vibrato(channel, instrument);
    EXPECT_EQ(channel.period_offset, c.value);
    EXPECT_EQ(channel.update_flags, update_frequency);
}

INSTANTIATE_TEST_SUITE_P(Waveforms, AutoVibratoWaveTest,
                         ::testing::Values(WaveCase{0, 0, 0}, WaveCase{0, 64, 63}, WaveCase{0, 128, 0},
                                           WaveCase{0, 192, -63}, WaveCase{1, 0, 64}, WaveCase{1, 127, 64},
                                           WaveCase{1, 128, -64}, WaveCase{1, 255, -64}, WaveCase{2, 0, 0},
                                           WaveCase{2, 127, -64}, WaveCase{2, 128, 64}, WaveCase{2, 255, 0},
                                           WaveCase{3, 0, 0}, WaveCase{3, 128, 64}, WaveCase{3, 129, -64},
                                           WaveCase{3, 255, -1}, WaveCase{7, 64, 0}),  // no waveform beyond 3
                         [](const auto& info) {
                             return case_name("type", info.param.type, "at", info.param.position);
                         });

TEST(AutoVibrato, SweepGrowsToFullDepthOverFourTicks) {
    XmInstrument instrument{};
    instrument.vibrato_type = 1;  // square: +64 for the first half
    instrument.vibrato_depth = 8;
    instrument.vibrato_sweep = 4;
    instrument.vibrato_rate = 1;
    ChannelState channel{};
    std::vector<int> offsets;
    for (int tick = 0; tick < 7; ++tick) {
        channel.period_offset = 0;
        auto_vibrato(channel, instrument);
        offsets.push_back(channel.period_offset);
    }
    EXPECT_EQ(offsets, (std::vector<int>{0, 2, 4, 6, 8, 8, 8}));
    EXPECT_EQ(channel.autovibrato_ticks, 4);
    EXPECT_EQ(channel.autovibrato_position, 7);
}

TEST(AutoVibrato, AddsToTheTicksOtherOffsetAndWrapsPosition) {
    XmInstrument instrument{};
    instrument.vibrato_type = 1;
    instrument.vibrato_depth = 4;
    instrument.vibrato_rate = 200;
    ChannelState channel{};
    channel.period_offset = 100;
    channel.autovibrato_position = 100;
    auto_vibrato(channel, instrument);
    EXPECT_EQ(channel.period_offset, 104);
    EXPECT_EQ(channel.autovibrato_position, 44);  // 300 - 256
}

TEST(AutoVibrato, EmptyInstrumentAddsNothing) {
    ChannelState channel{};
    channel.period_offset = 12;
    auto_vibrato(channel, empty_instrument);
    EXPECT_EQ(channel.period_offset, 12);
    EXPECT_EQ(channel.update_flags, update_frequency);
}

}  // namespace
