#include <gtest/gtest.h>

#include "tools/capture/capture_music.h"
#include "tools/capture/video_writer.h"

// Each frame's share of the audio is 44100 / fps with the remainder carried:
// every share is the floor or the ceiling, and a second of frames holds
// exactly one second of audio at every rate.
TEST(AudioFrameAt, CarriesTheRemainderFromFrameToFrame) {
    for (int fps : {1, 7, 11, 24, 25, 30, 50, 60, 144, 1000}) {
        const std::int64_t low = 44100 / fps, high = (44100 + fps - 1) / fps;
        for (std::int64_t n = 0; n < fps * 3; ++n) {
            const std::int64_t share = audio_frame_at(n + 1, fps) - audio_frame_at(n, fps);
            ASSERT_TRUE(share == low || share == high) << fps << " fps, frame " << n << ": " << share;
        }
        EXPECT_EQ(audio_frame_at(fps * 245, fps), 245 * 44100) << fps;
    }
    EXPECT_EQ(audio_frame_at(17, 11), 68154);
}

// The span holds the frames whose show times fall in [from, to).
TEST(VideoSpan, TakesTheFramesFromFromUpToTo) {
    const VideoSpan whole = video_span(0, 245000, 60);
    EXPECT_EQ(whole.first_frame, 0);
    EXPECT_EQ(whole.end_frame, 14700) << "245 s exactly, without the closing white frame";
    const VideoSpan part = video_span(1000, 2000, 30);
    EXPECT_EQ(part.first_frame, 30);
    EXPECT_EQ(part.end_frame, 60);
    const VideoSpan odd = video_span(1500, 2700, 11);
    EXPECT_EQ(odd.first_frame, 17);  // 1545 ms
    EXPECT_EQ(odd.end_frame, 30);    // 2727 ms is the first frame past the span
}
