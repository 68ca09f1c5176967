// The interpolations beside linear: none holds a frame, cubic and sinc follow
// the signal between frames more closely, and around a loop's ends they read
// on through the loop.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "mixer_fixture.h"

namespace {

constexpr double gain = 127.0 / 255.0;  // full level, centre

std::vector<int16_t> sine(size_t length, double period, double amplitude) {
    std::vector<int16_t> values(length);
    for (size_t i = 0; i < length; ++i)
        values[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * i / period)));
    return values;
}

class InterpolationTest : public MixerTest {
protected:
    // The left output of count frames of one voice at full level.
    std::vector<double> play(Interpolation mode, const XmSample& sample, double step, double from, int count,
                             int32_t direction = direction_forward) {
        set_interpolation(mixer, mode);
        MixVoice& v = place_voice(0, sample, step, 127, 127, from);
        v.direction = direction;
        const std::vector<float> out = mix(count);
        std::vector<double> left(static_cast<size_t>(count));
        for (int n = 0; n < count; ++n) left[n] = out[2 * n] / gain;
        return left;
    }
};

TEST_F(InterpolationTest, NoneHoldsTheFrameAtOrBeforeThePosition) {
    SampleStore store;
    std::vector<int16_t> ramp(40);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(100 * i);
    const std::vector<double> out = play(Interpolation::none, store.add(ramp), 0.25, 1.5, 80);
    for (int n = 0; n < 80; ++n) ASSERT_NEAR(out[n], 100 * std::floor(1.5 + 0.25 * n), 0.01) << n;
}

TEST_F(InterpolationTest, CubicFollowsALineThroughItsFrames) {
    SampleStore store;
    std::vector<int16_t> ramp(60);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(100 * i);
    const std::vector<double> out = play(Interpolation::cubic, store.add(ramp), 0.37, 2.0, 120);
    for (int n = 0; n < 120; ++n) ASSERT_NEAR(out[n], 100 * (2.0 + 0.37 * n), 0.05) << n;
}

// A sine with 8.3 frames a period (a high partial), read at an uneven step:
// the error against the true sine falls from linear to cubic to sinc.
TEST_F(InterpolationTest, HigherOrdersFollowAHighSineMoreClosely) {
    SampleStore store;
    const double period = 8.3, amplitude = 20000, step = 0.377;
    const XmSample& sample = store.add(sine(4000, period, amplitude));
    auto rms_error = [&](Interpolation mode) {
        const std::vector<double> out = play(mode, sample, step, 100.0, 5000);
        double sum = 0;
        for (int n = 0; n < 5000; ++n) {
            const double exact = amplitude * std::sin(2 * std::numbers::pi * (100.0 + step * n) / period);
            sum += (out[n] - exact) * (out[n] - exact);
        }
        return std::sqrt(sum / 5000) / amplitude;
    };
    const double linear = rms_error(Interpolation::linear);
    const double cubic = rms_error(Interpolation::cubic);
    const double sinc = rms_error(Interpolation::sinc);
    EXPECT_LT(cubic, linear * 0.5) << linear << " " << cubic;
    EXPECT_LT(sinc, cubic * 0.5) << cubic << " " << sinc;
    EXPECT_LT(sinc, 0.01) << "within 1 % (-40 dB) of the sine";
}

// Played 1.8 times faster than the output rate, a partial at 0.83 of the
// sample's Nyquist frequency lies far above the output's and can only fold
// back; the sinc filter, narrowed for such steps, lets much less of it
// through than linear interpolation does.
TEST_F(InterpolationTest, SincKeepsPartialsAboveTheOutputFromFoldingBack) {
    SampleStore store;
    const XmSample& sample = store.add(sine(8000, 2.4, 20000));
    auto rms = [&](Interpolation mode) {
        const std::vector<double> out = play(mode, sample, 1.8, 10.0, 4000);
        double sum = 0;
        for (double v : out) sum += v * v;
        return std::sqrt(sum / out.size());
    };
    const double linear = rms(Interpolation::linear), sinc = rms(Interpolation::sinc);
    EXPECT_LT(20 * std::log10(sinc / linear), -15.0) << linear << " " << sinc;
}

// A forward loop of exactly four periods: crossing the loop's end, cubic and
// sinc read on from the loop start, so the sine goes on without a seam.
TEST_F(InterpolationTest, ForwardLoopIsReadThroughItsEnd) {
    SampleStore store;
    const double period = 16, amplitude = 20000, step = 0.61;
    const XmSample& sample = store.add(sine(96, period, amplitude), loop_forward, 32, 64);
    for (Interpolation mode : {Interpolation::cubic, Interpolation::sinc}) {
        const std::vector<double> out = play(mode, sample, step, 40.0, 600);
        for (int n = 0; n < 600; ++n) {
            const double exact = amplitude * std::sin(2 * std::numbers::pi * (40.0 + step * n) / period);
            ASSERT_NEAR(out[n], exact, amplitude * 0.02) << "mode " << int(mode) << ", frame " << n;
        }
    }
}

// A constant loop stays constant through both turns of a ping-pong loop,
// whatever lies outside it, and a constant sample without a loop up to its
// end (the filters sum to 1).
TEST_F(InterpolationTest, ConstantStaysConstantAtEveryTurn) {
    SampleStore store;
    std::vector<int16_t> inside(40, -5000);
    std::fill(inside.begin() + 10, inside.begin() + 30, int16_t{1000});
    const XmSample& pingpong = store.add(inside, loop_pingpong, 10, 20);
    const XmSample& plain = store.add(std::vector<int16_t>(40, 1000));
    for (Interpolation mode : {Interpolation::none, Interpolation::cubic, Interpolation::sinc}) {
        const std::vector<double> turns = play(mode, pingpong, 0.7, 12.0, 300);
        for (int n = 0; n < 300; ++n) ASSERT_NEAR(turns[n], 1000, 0.5) << "mode " << int(mode) << ", frame " << n;
        const std::vector<double> to_end = play(mode, plain, 0.5, 4.0, 60);  // up to frame 34
        for (int n = 0; n < 60; ++n) ASSERT_NEAR(to_end[n], 1000, 0.5) << "mode " << int(mode) << ", frame " << n;
    }
}

std::vector<int16_t> noise(size_t length) {
    std::vector<int16_t> values(length);
    uint32_t seed = 7;
    for (int16_t& v : values) v = static_cast<int16_t>((seed = seed * 1664525u + 1013904223u) >> 16);
    return values;
}

// The filters work on four frames at once where they can and on one at a
// time elsewhere (the last frames of a request, near a loop's ends, the
// data's start): every frame comes out the same however the frames are
// split into calls, through short loops of both kinds and a sample's end.
TEST_F(InterpolationTest, FramesDoNotDependOnHowTheMixIsSplit) {
    SampleStore store;
    const std::vector<int16_t> noise = ::noise(300);
    const XmSample& forward = store.add(noise, loop_forward, 20, 13);
    const XmSample& pingpong = store.add(noise, loop_pingpong, 40, 9);
    const XmSample& once = store.add(noise);
    auto render = [&](Interpolation mode, const std::vector<int32_t>& pieces) {
        reset_voice_table(mixer);
        set_interpolation(mixer, mode);
        place_voice(0, forward, 0.73, 90, 30, 1.5);
        place_voice(1, pingpong, 1.9, 40, 120, 3.25);
        place_voice(2, once, 0.31, 127, 127, 200.0);  // ends after about 323 frames
        std::vector<float> all;
        for (int32_t n : pieces) {
            const std::vector<float> part = mix(n);
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    for (Interpolation mode : {Interpolation::none, Interpolation::cubic, Interpolation::sinc}) {
        const std::vector<float> whole = render(mode, {600});
        const std::vector<float> split = render(mode, {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 361});
        ASSERT_EQ(whole.size(), split.size());
        for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(whole[i], split[i]) << "mode " << int(mode) << ", " << i;
        EXPECT_NE(whole[2 * 590], 0.0f) << "the looping voices still sound";
    }
}

// During a ramp each frame is the filter's value times the gain reached at
// that frame.
TEST_F(InterpolationTest, RampedFramesAreTheFilteredValuesTimesTheGrowingGain) {
    SampleStore store;
    const XmSample& sample = store.add(noise(400), loop_forward, 100, 37);
    for (Interpolation mode : {Interpolation::none, Interpolation::cubic, Interpolation::sinc}) {
        const std::vector<double> steady = play(mode, sample, 0.83, 2.5, 128);
        reset_voice_table(mixer);
        MixVoice& v = place_voice(0, sample, 0.83, 127, 127, 2.5);
        v.left_level = v.right_level = 0;  // fades in over 128 frames
        const std::vector<float> out = mix(128);
        const double increment = 127 * (1.0f / 255.0f) * mixer.ramp_length_reciprocal;
        for (int n = 0; n < 128; ++n)
            ASSERT_NEAR(out[2 * n], steady[n] * n * increment, 1e-4 * std::fabs(steady[n]) + 1e-3)
                << "mode " << int(mode) << ", frame " << n;
    }
}

// Ramps run the same way whatever the interpolation: a new target is
// reached exactly after 128 frames at 44100 Hz.
TEST_F(InterpolationTest, RampsReachTheirTargetExactly) {
    SampleStore store;
    const XmSample& sample = store.add(std::vector<int16_t>(1000, 3000), loop_forward, 0, 1000);
    for (Interpolation mode : {Interpolation::none, Interpolation::cubic, Interpolation::sinc}) {
        set_interpolation(mixer, mode);
        MixVoice& v = place_voice(1, sample, 1.3, 0, 0, 5.0);
        v.left_target = 100;
        v.right_target = 40;
        mix(50);
        mix(78);
        EXPECT_EQ(v.left_level, 100 * 256) << int(mode);
        EXPECT_EQ(v.right_level, 40 * 256) << int(mode);
        EXPECT_EQ(v.ramp_frames_left, 0) << int(mode);
    }
}

}  // namespace
