// A trigger on a sounding channel moves it to the twin voice; the old voice
// fades to silence over one ramp.
#include "mixer_fixture.h"

namespace {

class TwinVoiceTest : public MixerTest {
protected:
    void SetUp() override {
        MixerTest::SetUp();
        song.flags = linear_frequencies;
        song.global_volume = 64;
        channel.volume = 64;
        channel.fadeout = 65536;
        channel.volume_envelope.output = 64;
        channel.panning_envelope.output = 32;
        channel.panning = 128;
        channel.period = 4608;
    }

    void trigger(const XmSample& sample, int index) {
        channel.voice = &voice_table[index];
        channel.update_flags = update_trigger | update_volume | update_panning | update_frequency;
        update(channel, sample, song);
    }

    VoiceSong song{};
    ChannelState channel{};
    SampleStore store;
};

TEST_F(TwinVoiceTest, FirstTriggerUsesTheChannelsOwnVoice) {
    const XmSample& sample = store.add(constant_values(1000, 1000), loop_forward, 0, 1000);
    trigger(sample, 4);
    EXPECT_EQ(channel.voice, &voice_table[4]);
    EXPECT_EQ(voice_table[4].sample, &sample);
    EXPECT_EQ(voice_table[36].sample, nullptr);
}

TEST_F(TwinVoiceTest, RetriggerMovesToTwinAndOldVoiceFadesOut) {
    const XmSample& loud = store.add(constant_values(10000, 8000), loop_forward, 0, 10000);
    const XmSample& silent = store.add(constant_values(10000, 0), loop_forward, 0, 10000);
    trigger(loud, 2);
    mix(300);  // fade-in done, the voice sounds at full level
    ASSERT_EQ(voice_table[2].left_level, voice_table[2].left_target * 256);
    const uint32_t position = voice_table[2].position;

    trigger(silent, 2);
    EXPECT_EQ(channel.voice, &voice_table[34]);
    EXPECT_EQ(voice_table[34].index, 34);
    EXPECT_EQ(voice_table[34].sample, &silent);
    EXPECT_EQ(voice_table[34].position, 0u);
    const MixVoice& old_voice = voice_table[2];
    EXPECT_EQ(old_voice.sample, &loud);
    EXPECT_EQ(old_voice.position, position);
    EXPECT_EQ(old_voice.volume, 0);
    EXPECT_EQ(old_voice.left_target, 0);
    EXPECT_EQ(old_voice.right_target, 0);

    const std::vector<float> out = mix(200);
    EXPECT_GT(out[0], 0.0f);
    EXPECT_GT(out[2 * 127], 0.0f);
    for (int i = 1; i < 128; ++i) EXPECT_LT(out[2 * i], out[2 * (i - 1)]) << i;
    for (int i = 128; i < 200; ++i) EXPECT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_EQ(old_voice.left_level, 0);
    EXPECT_EQ(old_voice.sample, &loud);  // plays on silently
}

TEST_F(TwinVoiceTest, ThirdTriggerReturnsToTheFirstVoice) {
    const XmSample& sample = store.add(constant_values(1000, 1000), loop_forward, 0, 1000);
    trigger(sample, 7);
    trigger(sample, 7);
    EXPECT_EQ(channel.voice, &voice_table[39]);
    trigger(sample, 39);
    EXPECT_EQ(channel.voice, &voice_table[7]);
    EXPECT_EQ(voice_table[7].index, 7);
}

TEST_F(TwinVoiceTest, StartOffsetCarriesToTheTwinAndIsUsedOnce) {
    const XmSample& sample = store.add(constant_values(1000, 1000), loop_forward, 0, 1000);
    trigger(sample, 1);
    voice_table[1].start_offset = 512;
    trigger(sample, 1);
    EXPECT_EQ(voice_table[33].position, 512u);
    EXPECT_EQ(voice_table[33].start_offset, 0u);
}

TEST_F(TwinVoiceTest, StartOffsetBeyondTheLoopEndStartsAtZero) {
    const XmSample& sample = store.add(constant_values(1000, 1000), loop_forward, 0, 600);
    voice_table[1].start_offset = 600;
    trigger(sample, 1);
    EXPECT_EQ(voice_table[1].position, 0u);
}

TEST_F(TwinVoiceTest, RestartRewindsWithoutChangingSampleOrDirection) {
    const XmSample& sample = store.add(constant_values(1000, 1000), loop_pingpong, 0, 1000);
    trigger(sample, 0);
    voice_table[0].position = 400;
    voice_table[0].direction = direction_backward;
    voice_table[0].start_offset = 77;
    channel.update_flags = update_restart;
    update(channel, sample, song);
    EXPECT_EQ(voice_table[0].position, 0u);
    EXPECT_EQ(voice_table[0].start_offset, 0u);
    EXPECT_EQ(voice_table[0].direction, direction_backward);
    EXPECT_EQ(voice_table[0].sample, &sample);
}

}  // namespace
