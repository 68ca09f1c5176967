// Frequency requests: period to 32.32 voice step, and the 100 Hz floor.
#include <cmath>

#include "mixer_fixture.h"
#include "support/case_name.h"

namespace {

struct StepCase {
    bool linear;
    int32_t period;
    int32_t period_offset;
    int64_t frequency;  // Hz the period stands for
};

template <typename Case>
std::string step_case_name(const Case& c) {
    return case_name(c.linear ? "linear" : "amiga", "period", c.period, "offset", c.period_offset);
}

class MixerStepTest : public MixerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MixerStepTest, PeriodGivesStepOfItsFrequency) {
    const StepCase c = GetParam();
    VoiceSong song{};
    song.flags = c.linear ? linear_frequencies : 0;
    ChannelState channel{};
    channel.voice = &voice_table[0];
    channel.period = c.period;
    channel.period_offset = c.period_offset;
    channel.update_flags = update_frequency;
    update(channel, empty_sample, song);

    const MixVoice& v = voice_table[0];
    EXPECT_EQ(v.step_integer, static_cast<uint32_t>(c.frequency / 44100));
    EXPECT_EQ(v.step_fraction, static_cast<uint32_t>(((c.frequency % 44100) << 32) / 44100));
}

INSTANTIATE_TEST_SUITE_P(Periods, MixerStepTest,
                         ::testing::Values(StepCase{true, 4608, 0, 8363},     // C-4
                                           StepCase{true, 3840, 0, 16726},    // C-5
                                           StepCase{true, 4608, 768, 16726},  // offset raises in linear mode
                                           StepCase{true, 5376, 0, 4181},     // C-3: 4181.5 truncated
                                           StepCase{true, 12000, 0, 100},     // ~10 Hz raised to 100
                                           StepCase{false, 1712, 0, 8362},    // 14317056 / 1712
                                           StepCase{false, 428, 0, 33451},
                                           StepCase{false, 286341, 0, 100},    // 50 Hz raised to 100
                                           StepCase{false, 1000, 712, 8362}),  // offset lowers in Amiga mode
                         [](const auto& info) { return step_case_name(info.param); });

// One voice asked again and again, as the ticks do: every request gets the
// step of its own period and offset, also when only one of them changes or
// their sum stays the same (the table takes their difference), and when the
// table changes.
TEST_F(MixerTest, RepeatedRequestsFollowPeriodOffsetAndTable) {
    const StepCase sequence[] = {{true, 4608, 0, 8363},  {true, 4608, 0, 8363},    {true, 3840, 768, 33452},
                                 {true, 4608, 0, 8363},  {true, 4608, 768, 16726}, {true, 3840, 0, 16726},
                                 {false, 1712, 0, 8362}, {false, 1000, 712, 8362}, {true, 4608, 0, 8363}};
    ChannelState channel{};
    channel.voice = &voice_table[5];
    for (const StepCase& c : sequence) {
        VoiceSong song{};
        song.flags = c.linear ? linear_frequencies : 0;
        channel.period = c.period;
        channel.period_offset = c.period_offset;
        channel.update_flags = update_frequency;
        update(channel, empty_sample, song);
        const uint64_t step = (uint64_t{voice_table[5].step_integer} << 32) | voice_table[5].step_fraction;
        EXPECT_EQ(step, (uint64_t(c.frequency / 44100) << 32) | (((c.frequency % 44100) << 32) / 44100))
            << c.period << " " << c.period_offset << (c.linear ? " linear" : " Amiga");
    }
}

TEST_F(MixerTest, VoiceAt8363HzStepsBelowOneFrame) {
    VoiceSong song{};
    song.flags = linear_frequencies;
    ChannelState channel{};
    channel.voice = &voice_table[3];
    channel.period = 4608;
    channel.update_flags = update_frequency;
    update(channel, empty_sample, song);
    EXPECT_EQ(voice_table[3].step_integer, 0u);
    EXPECT_EQ(voice_table[3].step_fraction, static_cast<uint32_t>(std::floor(8363.0 * 4294967296.0 / 44100.0)));
}

TEST_F(MixerTest, ZeroPeriodDropsTheFrequencyRequest) {
    VoiceSong song{};
    ChannelState channel{};
    channel.voice = &voice_table[0];
    voice_table[0].step_integer = 7;
    channel.period = 300;
    channel.period_offset = -300;
    channel.update_flags = update_frequency;
    update(channel, empty_sample, song);  // Amiga mode would divide by zero
    EXPECT_EQ(voice_table[0].step_integer, 7u);
}

TEST_F(MixerTest, HalfRateOutputDoublesTheStep) {
    set_output_rate(mixer, 22050);
    EXPECT_EQ(mixer.ramp_length, 64);
    VoiceSong song{};
    song.flags = linear_frequencies;
    ChannelState channel{};
    channel.voice = &voice_table[0];
    channel.period = 3840;  // 16726 Hz
    channel.update_flags = update_frequency;
    update(channel, empty_sample, song);
    EXPECT_EQ(voice_table[0].step_integer, 0u);
    EXPECT_EQ(voice_table[0].step_fraction, static_cast<uint32_t>((16726ull << 32) / 22050));
}

}  // namespace

// The show steps by whole hertz; the tracker profile keeps the fraction of
// the frequency (a phase that would otherwise drift over a long note), and
// its Amiga table is 8363 * 1712 / period. Steps are 32.32 at 44100 Hz.
struct ProfileStepCase {
    bool linear;
    int32_t period;
    int32_t period_offset;
    uint64_t show_step;
    uint64_t tracker_step;
};

class MixerProfileStepTest : public MixerTest, public ::testing::WithParamInterface<ProfileStepCase> {};

// The 32.32 step a frequency request gives voice 2.
uint64_t requested_step(Mixer& mixer, bool linear, int32_t period, int32_t period_offset) {
    ChannelState channel{};
    channel.voice = &mixer.voices[2];
    channel.period = period;
    channel.period_offset = period_offset;
    channel.update_flags = update_frequency;
    update_voice(mixer, channel, empty_sample, linear, 0);
    return (uint64_t{mixer.voices[2].step_integer} << 32) | mixer.voices[2].step_fraction;
}

TEST_P(MixerProfileStepTest, EachProfileStepsItsOwnFrequency) {
    const ProfileStepCase c = GetParam();
    for (PlaybackProfile profile : {PlaybackProfile::show, PlaybackProfile::tracker}) {
        mixer.profile = profile;
        reset_voice_table(mixer);
        EXPECT_EQ(requested_step(mixer, c.linear, c.period, c.period_offset),
                  profile == PlaybackProfile::show ? c.show_step : c.tracker_step)
            << (profile == PlaybackProfile::show ? "show" : "tracker");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, MixerProfileStepTest,
    ::testing::Values(ProfileStepCase{true, 4608, 0, 814485521, 814485521},      // C-4: 8363 Hz in both
                      ProfileStepCase{true, 5376, 0, 407194064, 407242752},      // C-3: 4181 / 4181.4999 Hz
                      ProfileStepCase{true, 4160, 0, 1220316104, 1220349435},    // G-4: 12530 / 12530.342 Hz
                      ProfileStepCase{true, 4608, -5, 810784642, 810818292},     // 8325 / 8325.346 Hz
                      ProfileStepCase{true, 12000, 0, 9739154, 9739154},         // ~10 Hz raised to 100 in both
                      ProfileStepCase{false, 1712, 0, 814388129, 814485521},     // 8362 / 8363 Hz
                      ProfileStepCase{false, 428, 0, 3257844694, 3257942085},    // 33451 / 33452 Hz
                      ProfileStepCase{false, 1000, 0, 1394354802, 1394399212}),  // 14317 / 14317.456 Hz
    [](const auto& info) { return step_case_name(info.param); });

// A step worked out for one output rate is not kept for another.
TEST_F(MixerTest, NewOutputRateWorksTheStepOutAgain) {
    EXPECT_EQ(requested_step(mixer, true, 3840, 0), (16726ull << 32) / 44100);  // 16726 Hz
    set_output_rate(mixer, 48000);
    EXPECT_EQ(requested_step(mixer, true, 3840, 0), (16726ull << 32) / 48000);
}
