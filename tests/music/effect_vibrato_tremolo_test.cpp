// Vibrato and tremolo generators: waveforms, depth scaling, position moves.
#include <gtest/gtest.h>

#include <vector>

#include "music/effects_modulation.h"
#include "music/channel.h"
#include "music/xm_song.h"
#include "support/case_name.h"

using namespace nolv::xm::detail;

namespace {

struct VibratoCase {
    uint8_t waveform;
    int8_t position;
    uint8_t depth;
    int offset;
};

class VibratoTest : public ::testing::TestWithParam<VibratoCase> {};

TEST_P(VibratoTest, OffsetFromPosition) {
    const VibratoCase c = GetParam();
    ChannelState channel{};
    channel.waveforms = c.waveform;
    channel.vibrato_position = c.position;
    channel.vibrato_depth = c.depth;
    channel.period_offset = 999;
    vibrato(channel);
    EXPECT_EQ(channel.period_offset, c.offset);
    EXPECT_EQ(channel.vibrato_position, c.position);  // vibrato itself does not move
    EXPECT_EQ(channel.update_flags, update_frequency);
}

INSTANTIATE_TEST_SUITE_P(
    Waveforms, VibratoTest,
    ::testing::Values(VibratoCase{0, 0, 15, 0},
                      VibratoCase{0, 16, 15, -116},  // peak 255 * 15 >> 5 = 119, low bits cleared
                      VibratoCase{0, -16, 15, 116},  // negative half raises the period
                      VibratoCase{0, 8, 8, -44},     // 181 * 8 >> 5 = 45 -> 44
                      VibratoCase{1, 4, 15, -12},    // ramp: 32 * 15 >> 5 = 15 -> 12
                      VibratoCase{1, -4, 15, 12},    // 255 - (-32 & 255) = 31 -> 31 * 15 >> 5 = 14 -> 12
                      VibratoCase{2, 3, 4, -28},     // square: 255 * 4 >> 5 = 31 -> 28
                      VibratoCase{3, -3, 4, 28},
                      VibratoCase{4, 16, 15, -116}),  // waveform 4 plays as sine (keeps its position)
    [](const auto& info) {
        const VibratoCase& c = info.param;
        return case_name("waveform", c.waveform, "at", c.position, "depth", c.depth);
    });

TEST(VibratoPosition, AdvancesAndWrapsIntoMinus32To31) {
    ChannelState channel{};
    channel.vibrato_speed = 15;
    std::vector<int> positions;
    for (int i = 0; i < 6; ++i) {
        advance_vibrato_position(channel);
        positions.push_back(channel.vibrato_position);
    }
    EXPECT_EQ(positions, (std::vector<int>{15, 30, -19, -4, 11, 26}));
}

struct TremoloCase {
    uint8_t waveform;  // high nibble of waveforms
    int8_t position;
    uint8_t depth;
    int volume;
    int offset;
};

class TremoloTest : public ::testing::TestWithParam<TremoloCase> {};

TEST_P(TremoloTest, OffsetLimitedToTheVolumeRange) {
    const TremoloCase c = GetParam();
    ChannelState channel{};
    channel.waveforms = static_cast<uint8_t>(c.waveform << 4);
    channel.tremolo_position = c.position;
    channel.tremolo_depth = c.depth;
    channel.tremolo_speed = 4;
    channel.volume = c.volume;
    tremolo(channel);
    EXPECT_EQ(channel.volume_offset, c.offset);
    EXPECT_EQ(channel.update_flags, update_volume);
    EXPECT_EQ(channel.tremolo_position,
              static_cast<int8_t>(c.position + 4 > 31 ? c.position + 4 - 64 : c.position + 4));
}

INSTANTIATE_TEST_SUITE_P(Waveforms, TremoloTest,
                         ::testing::Values(TremoloCase{0, 16, 15, 5, 59},     // 255 * 15 >> 6, just fits
                                           TremoloCase{0, 16, 15, 40, 24},    // limited to 64 - volume
                                           TremoloCase{0, -16, 15, 32, -32},  // limited to -volume
                                           TremoloCase{0, -16, 8, 40, -31},
                                           TremoloCase{3, 16, 8, 10, 31},  // 3 is a sine for the tremolo
                                           TremoloCase{2, 1, 8, 10, 31},   // square
                                           TremoloCase{1, 4, 8, 10, 4},    // ramp: 32 * 8 >> 6
                                           TremoloCase{0, 30, 8, 10, 6}),  // wraps to -30 after
                         [](const auto& info) {
                             const TremoloCase& c = info.param;
                             return case_name("waveform", c.waveform, "at", c.position, "depth", c.depth, "volume",
                                              c.volume);
                         });

}  // namespace
