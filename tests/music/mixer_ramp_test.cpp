// Volume ramps: a target change reaches target * 256 exactly after
// mixer.ramp_length frames, whatever the split of the frames into calls.
#include <numeric>

#include "mixer_fixture.h"

namespace {

class MixerRampTest : public MixerTest, public ::testing::WithParamInterface<std::vector<int32_t>> {};

TEST_P(MixerRampTest, RampReachesTargetExactlyAcrossSplits) {
    SampleStore store;
    const XmSample& sample = store.add(constant_values(4000, 1000), loop_forward, 0, 4000);
    MixVoice& v = place_voice(0, sample, 1.0, 0, 0);
    v.left_target = 100;
    v.right_target = 37;

    const std::vector<int32_t> splits = GetParam();
    std::vector<float> out(2 * 256, 0.0f);
    int32_t done = 0;
    for (int32_t n : splits) {
        mix_voices(mixer, out.data() + 2 * done, n);
        done += n;
        if (done < 128) {
            EXPECT_EQ(v.ramp_frames_left, 128 - done);
            EXPECT_LT(v.left_level, 100 * 256);
        }
    }
    ASSERT_GE(done, 128);
    EXPECT_EQ(v.ramp_frames_left, 0);
    EXPECT_EQ(v.left_level, 100 * 256);
    EXPECT_EQ(v.right_level, 37 * 256);
    EXPECT_EQ(v.left_increment, 0.0f);
    // The ramp rises steadily from silence and then holds the target gain.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    for (int i = 1; i < 128; ++i) EXPECT_GT(out[2 * i], out[2 * (i - 1)]) << i;
    EXPECT_FLOAT_EQ(out[2 * (done - 1)], static_cast<float>(1000.0 * static_cast<float>(100 / 255.0)));
}

INSTANTIATE_TEST_SUITE_P(Splits, MixerRampTest,
                         ::testing::Values(std::vector<int32_t>{200}, std::vector<int32_t>{128, 72},
                                           std::vector<int32_t>{1, 127, 2}, std::vector<int32_t>{50, 50, 50},
                                           std::vector<int32_t>{7, 13, 31, 64, 29, 3}),
                         [](const auto& info) {
                             std::string name = "splits";
                             for (const int32_t split : info.param) name += "_" + std::to_string(split);
                             return name;
                         });

TEST_F(MixerTest, RampCutBySampleLoopStillEndsOnTime) {
    SampleStore store;
    const XmSample& sample = store.add(constant_values(10, 500), loop_forward, 2, 8);
    MixVoice& v = place_voice(0, sample, 1.5, 0, 0);
    v.left_target = 127;
    mix(100);
    EXPECT_EQ(v.ramp_frames_left, 28);
    mix(28);
    EXPECT_EQ(v.ramp_frames_left, 0);
    EXPECT_EQ(v.left_level, 127 * 256);
}

TEST_F(MixerTest, NewTargetDuringRampRestartsTheRamp) {
    SampleStore store;
    const XmSample& sample = store.add(constant_values(1000, 1000), loop_forward, 0, 1000);
    MixVoice& v = place_voice(0, sample, 1.0, 0, 0);
    v.left_target = 120;
    mix(64);
    EXPECT_NEAR(v.left_level, 60 * 256, 256);
    v.left_target = 0;
    mix(1);
    EXPECT_EQ(v.ramp_frames_left, 127);
    mix(127);
    EXPECT_EQ(v.left_level, 0);
}

TEST_F(MixerTest, SettledTargetsMixAtConstantGain) {
    SampleStore store;
    const XmSample& sample = store.add(constant_values(1000, -2000), loop_forward, 0, 1000);
    place_voice(0, sample, 1.0, 127, 51);
    const std::vector<float> out = mix(5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], static_cast<float>(-2000.0 * static_cast<float>(127 / 255.0)));
        EXPECT_FLOAT_EQ(out[2 * i + 1], static_cast<float>(-2000.0 * static_cast<float>(51 / 255.0)));
    }
    EXPECT_EQ(voice_table[0].ramp_frames_left, 0);
}

}  // namespace

// The show ramps for 128 frames at 44100 Hz (2.9 ms); the tracker profile
// for 0.9 ms. A rise from silence takes exactly that many frames under each.
TEST_F(MixerTest, EachProfileRampsForItsOwnLength) {
    struct Case {
        PlaybackProfile profile;
        int32_t rate;
        int32_t frames;
    };
    const Case cases[] = {{PlaybackProfile::show, 44100, 128},   {PlaybackProfile::show, 48000, 139},
                          {PlaybackProfile::tracker, 44100, 39}, {PlaybackProfile::tracker, 48000, 43},
                          {PlaybackProfile::tracker, 22050, 19}, {PlaybackProfile::tracker, 400, 1}};
    SampleStore store;
    const XmSample& sample = store.add(constant_values(4000, 1000), loop_forward, 0, 4000);
    for (const Case& c : cases) {
        mixer.profile = c.profile;
        set_output_rate(mixer, c.rate);
        EXPECT_EQ(mixer.ramp_length, c.frames) << c.rate;
        MixVoice& v = place_voice(0, sample, 1.0, 0, 0);
        v.left_target = 100;
        mix(c.frames - 1);
        EXPECT_LT(v.left_level, 100 * 256) << c.rate;
        mix(1);
        EXPECT_EQ(v.left_level, 100 * 256) << c.rate;
        EXPECT_EQ(v.ramp_frames_left, 0) << c.rate;
    }
}
