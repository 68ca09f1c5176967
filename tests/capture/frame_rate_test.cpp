// Exact frame rates: what --fps reads, and frame and sound timing at rates
// that are not whole numbers.
#include <gtest/gtest.h>

#include "tools/capture/capture_music.h"
#include "tools/capture/frame_loop.h"
#include "tools/capture/frame_rate.h"

namespace {

TEST(FrameRate, ReadsWholeExactAndDecimalRates) {
    const struct {
        const char* text;
        FrameRate rate;
    } cases[] = {
        {"60", {60, 1}},
        {"1", {1, 1}},
        {"1000", {1000, 1}},
        {"30000/1001", {30000, 1001}},
        {"24000/1001", {24000, 1001}},
        {"120/2", {60, 1}},
        {"29.97", {30000, 1001}},
        {"23.976", {24000, 1001}},
        {"59.94", {60000, 1001}},
        {"29.970", {30000, 1001}},
        {"12.5", {25, 2}},
        {"30.0", {30, 1}},
        {"25.001", {25001, 1000}},
    };
    for (const auto& c : cases) {
        FrameRate rate;
        std::string error;
        ASSERT_TRUE(parse_frame_rate(c.text, &rate, &error)) << c.text << ": " << error;
        EXPECT_EQ(rate.num, c.rate.num) << c.text;
        EXPECT_EQ(rate.den, c.rate.den) << c.text;
    }
    EXPECT_EQ(frame_rate_text({30000, 1001}), "30000/1001");
    EXPECT_EQ(frame_rate_text(60), "60");
}

TEST(FrameRate, RefusesWhatIsNotARateFromOneToAThousand) {
    for (const char* text : {"", "0", "1001", "0.5", "30/0", "0/0", "/1001", "30000/", "29.", ".5", "-30", "30fps",
                             "1e2", "30/1/1", "29.97.1", "1000001/1000000", "29.9700001"}) {
        FrameRate rate;
        std::string error;
        EXPECT_FALSE(parse_frame_rate(text, &rate, &error)) << text;
        EXPECT_NE(error.find("--fps"), std::string::npos) << text;
    }
}

// At 30000/1001 frame n is shown at n * 1001 / 30 ms and carries the audio
// up to n * 1471.47 frames: 30000 frames are exactly 1001 s of both.
TEST(FrameRate, NtscFramesKeepTheirExactTimesAndSound) {
    const FrameRate ntsc{30000, 1001};
    EXPECT_EQ(frame_time_ms(1, ntsc), 33);
    EXPECT_EQ(frame_time_ms(3, ntsc), 100);  // 100.1 ms
    EXPECT_EQ(frame_time_ms(30, ntsc), 1001);
    EXPECT_EQ(frame_time_ms(7341, ntsc), 244944);  // 244944.7
    EXPECT_EQ(audio_frame_at(30, ntsc), 44144);    // 44144.1
    EXPECT_EQ(audio_frame_at(30000, ntsc), std::int64_t{1001} * 44100);
    EXPECT_EQ(audio_frame_at(24000, FrameRate{24000, 1001}), std::int64_t{1001} * 44100);
    for (std::int64_t n = 0; n < 3000; ++n) {
        const std::int64_t share = audio_frame_at(n + 1, ntsc) - audio_frame_at(n, ntsc);
        ASSERT_TRUE(share == 1471 || share == 1472) << "frame " << n << ": " << share;
    }
}

// first_frame_at is the first frame whose truncated time reaches ms, at
// every kind of rate.
TEST(FrameRate, FirstFrameAtAgreesWithTheFrameTimes) {
    for (const FrameRate rate : {FrameRate{30000, 1001}, FrameRate{24000, 1001}, FrameRate{25, 2}, FrameRate{60, 1},
                                 FrameRate{7, 1}, FrameRate{1000, 1}}) {
        for (std::int32_t ms = 0; ms < 3000; ms += 7) {
            const std::int64_t n = first_frame_at(ms, rate);
            EXPECT_GE(frame_time_ms(n, rate), ms) << frame_rate_text(rate) << " @ " << ms;
            if (n > 0) {
                EXPECT_LT(frame_time_ms(n - 1, rate), ms) << frame_rate_text(rate) << " @ " << ms;
            }
        }
        EXPECT_GT(last_frame_time_ms(rate), 244999) << frame_rate_text(rate);
        EXPECT_LT(last_frame_time_ms(rate), 245000 + 1000 * rate.den / rate.num + 1) << frame_rate_text(rate);
    }
    EXPECT_EQ(last_frame_time_ms(FrameRate{30000, 1001}), 245011);
}

}  // namespace
