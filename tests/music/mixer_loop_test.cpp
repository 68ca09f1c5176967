// Segment boundaries: forward wraps, ping-pong reflections, sample ends.
#include "mixer_fixture.h"
#include "support/case_name.h"

namespace {

const char* direction_word(int32_t direction) { return direction == direction_forward ? "forward" : "backward"; }

std::vector<int16_t> ramp_values(size_t length) {
    std::vector<int16_t> values(length);
    for (size_t i = 0; i < length; ++i) values[i] = static_cast<int16_t>(100 * i);
    return values;
}

TEST_F(MixerTest, ForwardLoopWrapsPastTheEnd) {
    SampleStore store;
    const XmSample& sample = store.add(ramp_values(150), loop_forward, 50, 100);
    MixVoice& v = place_voice(0, sample, 3.0, 127, 127, 148.0);
    mix(1);
    EXPECT_EQ(v.position, 51u);  // 151 wraps to 51
    EXPECT_EQ(v.position_fraction, 0u);
    EXPECT_EQ(v.sample, &sample);
}

TEST_F(MixerTest, ForwardLoopSmallerThanStepWrapsInsideTheLoop) {
    SampleStore store;
    const XmSample& sample = store.add(ramp_values(20), loop_forward, 10, 2);
    MixVoice& v = place_voice(0, sample, 7.25, 127, 127, 11.0);
    for (int i = 0; i < 50; ++i) {
        mix(1);
        ASSERT_GE(position_of(v), 10.0);
        ASSERT_LT(position_of(v), 12.0);
    }
}

struct PingPongCase {
    double start_position;
    int32_t direction;
    double step;
    double expected_position;
    int32_t expected_direction;
};

class PingPongTest : public MixerTest, public ::testing::WithParamInterface<PingPongCase> {};

TEST_P(PingPongTest, ReflectsAtTheLoopEnds) {
    const PingPongCase c = GetParam();
    SampleStore store;
    const XmSample& sample = store.add(ramp_values(30), loop_pingpong, 10, 10);  // loop 10..20
    MixVoice& v = place_voice(0, sample, c.step, 127, 127, c.start_position);
    v.direction = c.direction;
    mix(1);
    EXPECT_NEAR(position_of(v), c.expected_position, 1e-6);
    EXPECT_EQ(v.direction, c.expected_direction);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PingPongTest,
    ::testing::Values(PingPongCase{19.25, direction_forward, 1.0, 19.75, direction_backward},  // 20.25 reflects
                      PingPongCase{10.5, direction_backward, 1.0, 10.5, direction_forward},    // 9.5 reflects
                      PingPongCase{15.0, direction_forward, 1.0, 16.0, direction_forward},
                      PingPongCase{18.0, direction_forward, 27.0, 15.0, direction_backward}),  // 45 -> -5 -> 25 -> 15
    [](const auto& info) {
        const PingPongCase& c = info.param;
        return case_name("from", c.start_position, direction_word(c.direction), "step", c.step);
    });

TEST_F(MixerTest, PingPongReflectionLandsJustBelowTheFoldPoint) {
    SampleStore store;
    const XmSample& sample = store.add(ramp_values(30), loop_pingpong, 10, 10);
    MixVoice& v = place_voice(0, sample, 1.0, 127, 127, 19.25);
    mix(1);
    EXPECT_EQ(v.position, 19u);
    EXPECT_EQ(v.position_fraction, 0xBFFFFFFFu);  // 19.75 - 2^-32
}

TEST_F(MixerTest, PingPongFromFrameZeroNeverReadsBeforeTheData) {
    SampleStore store;
    const XmSample& sample = store.add(ramp_values(8), loop_pingpong, 0, 8);
    MixVoice& v = place_voice(0, sample, 1.0, 127, 127, 2.0);
    v.direction = direction_backward;
    for (int i = 0; i < 40; ++i) {
        mix(1);
        ASSERT_LT(v.position, 8u) << i;
    }
}

TEST_F(MixerTest, BackwardVoiceRestartedBelowTheLoopReturnsIntoIt) {
    SampleStore store;
    const XmSample& sample = store.add(ramp_values(30), loop_pingpong, 10, 10);
    MixVoice& v = place_voice(0, sample, 1.0, 127, 127, 0.0);  // a restart while moving backward
    v.direction = direction_backward;
    for (int i = 0; i < 30; ++i) {
        mix(1);
        ASSERT_GE(position_of(v), 10.0) << i;
        ASSERT_LT(position_of(v), 20.0) << i;
    }
}

TEST_F(MixerTest, SampleWithoutLoopEndsAndGoesIdle) {
    SampleStore store;
    const XmSample& sample = store.add(constant_values(10, 3000));
    MixVoice& v = place_voice(0, sample, 1.0, 127, 127);
    const std::vector<float> out = mix(20);
    for (int i = 0; i < 10; ++i) EXPECT_NE(out[2 * i], 0.0f) << i;
    for (int i = 10; i < 20; ++i) EXPECT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_EQ(v.sample, nullptr);
    EXPECT_EQ(v.position, 0u);
    EXPECT_EQ(v.position_fraction, 0u);
}

TEST_F(MixerTest, TriggeringTheEmptySampleIdlesAtOnce) {
    VoiceSong song{};
    song.global_volume = 64;
    ChannelState channel{};
    channel.voice = &voice_table[0];
    channel.volume = 64;
    channel.fadeout = 65536;
    channel.volume_envelope.output = 64;
    channel.update_flags = update_trigger | update_volume;
    update(channel, empty_sample, song);
    EXPECT_EQ(voice_table[0].sample, &empty_sample);
    const std::vector<float> out = mix(4);
    EXPECT_EQ(voice_table[0].sample, nullptr);
    for (float f : out) EXPECT_EQ(f, 0.0f);
}

TEST_F(MixerTest, LinearInterpolationBetweenFrames) {
    SampleStore store;
    const XmSample& sample = store.add(std::vector<int16_t>{0, 1000, -1000, 0}, loop_forward, 0, 4);
    place_voice(0, sample, 0.25, 255 / 2, 0);
    const std::vector<float> out = mix(8);
    const double gain = static_cast<float>((255 / 2) / 255.0);
    const double expected[8] = {0, 250, 500, 750, 1000, 500, 0, -500};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(out[2 * i], static_cast<float>(expected[i] * gain)) << i;
}

TEST_F(MixerTest, SplittingACallDoesNotChangeTheMix) {
    SampleStore store;
    std::vector<int16_t> values(300);
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int16_t>((i * 7919) % 20000 - 10000);
    const XmSample& sample = store.add(values, loop_pingpong, 40, 200);
    place_voice(0, sample, 2.37, 90, 30, 5.0);
    const std::vector<float> whole = mix(301);
    reset_voice_table(mixer);
    place_voice(0, sample, 2.37, 90, 30, 5.0);
    std::vector<float> parts(2 * 301, 0.0f);
    mix_voices(mixer, parts.data(), 1);
    mix_voices(mixer, parts.data() + 2, 150);
    mix_voices(mixer, parts.data() + 302, 150);
    EXPECT_EQ(whole, parts);
}

}  // namespace

namespace {

// Far overshoots of short loops: the closed-form wrap must agree with
// reflecting or wrapping one loop length at a time.
double bounce(double position, double start, double end, int32_t& direction) {
    const double e = 1.0 / 4294967296.0;
    if (direction == direction_forward) {
        position = 2 * end - position - e;
        direction = direction_backward;
    } else {
        position = 2 * start - position - e;
        direction = direction_forward;
    }
    while (position < start || position >= end) {
        if (position >= end) {
            position = 2 * end - position - e;
            direction = direction_backward;
        } else {
            position = 2 * start - position - e;
            direction = direction_forward;
        }
    }
    return position;
}

struct OvershootCase {
    double step;
    double position;
    int32_t direction;
};

class PingPongOvershootTest : public MixerTest, public ::testing::WithParamInterface<OvershootCase> {};

TEST_P(PingPongOvershootTest, MatchesBouncingOneEndAtATime) {
    const OvershootCase c = GetParam();
    SampleStore store;
    std::vector<int16_t> values(40, 100);
    const XmSample& sample = store.add(values, loop_pingpong, 10, 3);  // loop 10..13
    MixVoice& v = place_voice(0, sample, c.step, 127, 127, c.position);
    v.direction = c.direction;
    const double moved = c.direction == direction_forward ? c.position + c.step : c.position - c.step;
    int32_t direction = c.direction;
    const double expected = bounce(moved, 10.0, 13.0, direction);
    mix(1);
    EXPECT_NEAR(position_of(v), expected, 1e-6);
    EXPECT_EQ(v.direction, direction);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PingPongOvershootTest,
    ::testing::Values(OvershootCase{100.25, 12.0, direction_forward}, OvershootCase{101.5, 11.0, direction_forward},
                      OvershootCase{250.75, 10.5, direction_forward}, OvershootCase{100.25, 11.0, direction_backward},
                      OvershootCase{103.0, 12.0, direction_backward}, OvershootCase{254.5, 12.5, direction_backward},
                      OvershootCase{6.0, 12.0, direction_forward}, OvershootCase{7.0, 11.0, direction_backward}),
    [](const auto& info) {
        const OvershootCase& c = info.param;
        return case_name("step", c.step, "from", c.position, direction_word(c.direction));
    });

TEST_F(MixerTest, ForwardWrapOfAFarOvershootLandsInTheLoop) {
    SampleStore store;
    std::vector<int16_t> values(40, 100);
    const XmSample& sample = store.add(values, loop_forward, 10, 3);
    MixVoice& v = place_voice(0, sample, 200.5, 127, 127, 12.0);
    mix(1);
    // 212.5 -> 212.5 - 3 * 67 = 11.5
    EXPECT_NEAR(position_of(v), 11.5, 1e-9);
}

}  // namespace
