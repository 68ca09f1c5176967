// 8-bit samples stay 8-bit in memory and are read as their values times
// 256: they mix to exactly what the same samples widened to 16 bits give.
#include "mixer_fixture.h"

namespace {

std::vector<int8_t> noise_8bit(size_t length) {
    std::vector<int8_t> values(length);
    uint32_t seed = 11;
    for (int8_t& v : values) v = static_cast<int8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    return values;
}

class SampleWidthTest : public MixerTest {
protected:
    // Three voices through a forward loop, a ping-pong loop (ramping down)
    // and a sample's end, at steps below and above 1.
    std::vector<float> play(Interpolation mode, const XmSample& forward, const XmSample& pingpong,
                            const XmSample& once) {
        reset_voice_table(mixer);
        set_interpolation(mixer, mode);
        place_voice(0, forward, 0.37, 90, 30, 3.5);
        place_voice(1, pingpong, 1.7, 40, 120, 2.25).left_target = 5;
        place_voice(2, once, 2.3, 127, 127, 100.0);
        std::vector<float> out = mix(317);
        const std::vector<float> more = mix(283);
        out.insert(out.end(), more.begin(), more.end());
        return out;
    }
};

TEST_F(SampleWidthTest, EightBitSamplesMixExactlyAsTheirSixteenBitValues) {
    const std::vector<int8_t> values = noise_8bit(400);
    const std::vector<int16_t> wide = [&] {
        std::vector<int16_t> w;
        for (int8_t v : values) w.push_back(static_cast<int16_t>(v * 256));
        return w;
    }();
    SampleStore store;
    const XmSample& forward8 = store.add_8bit(values, loop_forward, 30, 11);
    const XmSample& pingpong8 = store.add_8bit(values, loop_pingpong, 50, 7);
    const XmSample& once8 = store.add_8bit(values);
    const XmSample& forward16 = store.add(wide, loop_forward, 30, 11);
    const XmSample& pingpong16 = store.add(wide, loop_pingpong, 50, 7);
    const XmSample& once16 = store.add(wide);
    for (Interpolation mode : {Interpolation::linear, Interpolation::none, Interpolation::cubic, Interpolation::sinc}) {
        const std::vector<float> narrow = play(mode, forward8, pingpong8, once8);
        const std::vector<float> full = play(mode, forward16, pingpong16, once16);
        ASSERT_EQ(narrow.size(), full.size());
        for (size_t i = 0; i < full.size(); ++i) ASSERT_EQ(narrow[i], full[i]) << "mode " << int(mode) << ", " << i;
        EXPECT_NE(full[2 * 599], 0.0f) << "the looping voices still sound";
    }
}

}  // namespace
