// Volume and panning requests: voice volume and the two target levels.
#include "mixer_fixture.h"
#include "support/case_name.h"

namespace {

struct TargetCase {
    int32_t volume, volume_offset, envelope, fadeout, global_volume;
    int32_t panning, panning_envelope;
    int32_t voice_volume, voice_panning, left, right;
};

// One volume and panning request of a case, on voice 5.
class TargetTest : public MixerTest, public ::testing::WithParamInterface<TargetCase> {
protected:
    const MixVoice& request(const TargetCase& c) {
        VoiceSong song{};
        song.global_volume = c.global_volume;
        ChannelState channel{};
        channel.voice = &voice_table[5];
        channel.volume = c.volume;
        channel.volume_offset = c.volume_offset;
        channel.volume_envelope.output = c.envelope;
        channel.fadeout = c.fadeout;
        channel.panning = c.panning;
        channel.panning_envelope.output = c.panning_envelope;
        channel.update_flags = update_volume | update_panning;
        update(channel, empty_sample, song);
        return voice_table[5];
    }
};

class MixerTargetTest : public TargetTest {};

TEST_P(MixerTargetTest, RequestsSetVolumePanningAndTargets) {
    const TargetCase c = GetParam();
    const MixVoice& v = request(c);
    EXPECT_EQ(v.volume, c.voice_volume);
    EXPECT_EQ(v.panning, c.voice_panning);
    EXPECT_EQ(v.left_target, c.left);
    EXPECT_EQ(v.right_target, c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerTargetTest,
                         ::testing::Values(
                             // all maxima give 127; hard left keeps everything on the left
                             TargetCase{64, 0, 64, 65536, 64, 0, 32, 127, 0, 127, 0},
                             TargetCase{64, 0, 64, 65536, 64, 255, 32, 127, 255, 0, 127},
                             TargetCase{64, 0, 64, 65536, 64, 128, 32, 127, 128, 63, 63},
                             // half volume: 32*64*65536*64*255/2^35 = 63.75
                             TargetCase{32, 0, 64, 65536, 64, 128, 32, 63, 128, 31, 31},
                             // a tremolo offset adds to the volume; the fade-out scales it
                             TargetCase{40, -8, 64, 32768, 64, 0, 32, 31, 0, 31, 0},
                             // panning envelope at the centre-most panning swings by 4 per unit
                             TargetCase{64, 0, 64, 65536, 64, 128, 40, 127, 160, 47, 79},
                             // the swing factor shrinks towards the sides: (128 - 96) / 32 = 1
                             TargetCase{64, 0, 64, 65536, 64, 224, 64, 127, 255, 0, 127},
                             // a slide beyond 255 is limited here
                             TargetCase{64, 0, 64, 65536, 64, 300, 32, 127, 255, 0, 127},
                             TargetCase{64, 0, 64, 65536, 64, -20, 32, 127, 0, 127, 0},
                             TargetCase{64, 0, 0, 65536, 64, 128, 32, 0, 128, 0, 0}),
                         [](const auto& info) {
                             const TargetCase& c = info.param;
                             return case_name("volume", c.volume, c.volume_offset, "envelope", c.envelope, "fadeout",
                                              c.fadeout, "panning", c.panning, c.panning_envelope);
                         });

// The tracker's voice volume is 8 bits finer (0..32640), and a side below
// 32 of it (one step of 1024 to full scale) is silent.
class TrackerTargetTest : public TargetTest {
protected:
    void SetUp() override {
        mixer.profile = PlaybackProfile::tracker;
        MixerTest::SetUp();
    }
};

TEST_P(TrackerTargetTest, QuietSidesAreSilent) {
    const TargetCase c = GetParam();
    const MixVoice& v = request(c);
    EXPECT_EQ(v.volume, c.voice_volume);
    EXPECT_EQ(v.left_target, c.left);
    EXPECT_EQ(v.right_target, c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackerTargetTest,
                         ::testing::Values(
                             // full volume, hard left and right
                             TargetCase{64, 0, 64, 65536, 64, 0, 32, 32640, 0, 32640, 0},
                             TargetCase{64, 0, 64, 65536, 64, 255, 32, 32640, 255, 0, 32640},
                             // volume 1 at the centre is heard on both sides
                             TargetCase{1, 0, 64, 65536, 64, 128, 32, 510, 128, 254, 256},
                             // volume 1 panned to 250: 5 * 510 / 255 = 10 on the left, silent
                             TargetCase{1, 0, 64, 65536, 64, 250, 32, 510, 250, 0, 500},
                             // one step exactly is kept, just below it is not: 16 * 510 / 255 = 32
                             TargetCase{1, 0, 64, 65536, 64, 239, 32, 510, 239, 32, 478},
                             TargetCase{1, 0, 64, 65536, 64, 240, 32, 510, 240, 0, 480},
                             // a low envelope under volume 1: 510 * 8 / 64 = 63, 31 on each side, silent
                             TargetCase{1, 0, 8, 65536, 64, 128, 32, 63, 128, 0, 0},
                             TargetCase{1, 0, 16, 65536, 64, 128, 32, 127, 128, 63, 63}),
                         [](const auto& info) {
                             const TargetCase& c = info.param;
                             return case_name("volume", c.volume, "envelope", c.envelope, "panning", c.panning);
                         });

TEST_F(MixerTest, PanningRequestUsesTheLastVoiceVolume) {
    VoiceSong song{};
    ChannelState channel{};
    channel.voice = &voice_table[0];
    voice_table[0].volume = 100;
    channel.panning = 0;
    channel.panning_envelope.output = 32;
    channel.update_flags = update_panning;
    update(channel, empty_sample, song);
    EXPECT_EQ(voice_table[0].left_target, 100);
    EXPECT_EQ(voice_table[0].right_target, 0);
}

}  // namespace
