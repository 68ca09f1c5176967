// What an instrument number in a cell resets.
#include <gtest/gtest.h>

#include "music/channel.h"
#include "music/xm_song.h"

using namespace nolv::xm::detail;

namespace {

TEST(ResetNoteDefaults, ResetsVolumeEnvelopesFadeAndModulators) {
    XmSample sample{};
    sample.volume = 33;
    sample.panning = 200;
    ChannelState channel{};
    channel.volume_envelope = {9, 3, 12345, 10, 77, 1};
    channel.panning_envelope = {9, 3, 54321, 10, 77, 1};
    channel.released = 1;
    channel.fadeout = 100;
    channel.autovibrato_ticks = 5;
    channel.autovibrato_position = 90;
    channel.vibrato_position = 12;
    channel.tremolo_position = -7;
    channel.tremor_count = 4;
    reset_note_defaults(channel, sample);
    EXPECT_EQ(channel.volume, 33);
    EXPECT_EQ(channel.panning, 200);
    EXPECT_EQ(channel.volume_envelope.output, 64);
    EXPECT_EQ(channel.panning_envelope.output, 32);
    for (const EnvelopeState& e : {channel.volume_envelope, channel.panning_envelope}) {
        EXPECT_EQ(e.tick, 0);
        EXPECT_EQ(e.point, 0);
        EXPECT_EQ(e.step, 0);
        EXPECT_EQ(e.finished, 0);
    }
    EXPECT_EQ(channel.volume_envelope.value, 12345);  // set by the first step
    EXPECT_EQ(channel.released, 0);
    EXPECT_EQ(channel.fadeout, 65536);
    EXPECT_EQ(channel.autovibrato_ticks, 0);
    EXPECT_EQ(channel.autovibrato_position, 0);
    EXPECT_EQ(channel.vibrato_position, 0);
    EXPECT_EQ(channel.tremolo_position, 0);
    EXPECT_EQ(channel.tremor_count, 0);
    EXPECT_EQ(channel.update_flags, update_volume | update_panning);
}

TEST(ResetNoteDefaults, WaveformsFromFourKeepTheirPositions) {
    ChannelState channel{};
    channel.waveforms = 0x04 | 0x50;
    channel.vibrato_position = 12;
    channel.tremolo_position = -7;
    reset_note_defaults(channel, empty_sample);
    EXPECT_EQ(channel.vibrato_position, 12);
    EXPECT_EQ(channel.tremolo_position, -7);
    channel.waveforms = 0x34;
    reset_note_defaults(channel, empty_sample);
    EXPECT_EQ(channel.vibrato_position, 12);
    EXPECT_EQ(channel.tremolo_position, 0);
}

}  // namespace
