#include <gtest/gtest.h>

#include "platform/offscreen_gl.h"
#include "tools/capture/frame_loop.h"

namespace {
// Claims `count` frames at or after `from`, records every frame time it
// was asked about and every frame handed over.
class RecordingSink : public FrameSink {
public:
    RecordingSink(std::int32_t from, int count) : from_(from), left_(count) {}
    bool claim(std::int64_t, std::int32_t t) override {
        asked.push_back(t);
        if (t < from_ || left_ <= 0) return false;
        --left_;
        return true;
    }
    bool take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
              std::string*) override {
        taken.push_back({t, frame});
        asked_before_take.push_back(asked.size());
        pixels.assign(rgba, rgba + std::size_t(width) * height * 4);
        return true;
    }
    bool finished() const override { return left_ <= 0; }

    std::vector<std::int32_t> asked;
    std::vector<std::size_t> asked_before_take;
    std::vector<std::pair<std::int32_t, std::int64_t>> taken;
    std::vector<std::uint8_t> pixels;

private:
    std::int32_t from_;
    int left_;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(32, 24, &error)) << error;
    }
    OffscreenGL gl;
    FrameLoopSettings settings;
};
}  // namespace

// Every frame up to the one wanted is drawn, one capture frame apart, and
// the loop stops as soon as the sink has claimed what it wants; frames read
// back later are still handed over, in order.
TEST_F(FrameLoopTest, DrawsEveryFrameUpToTheWantedOnes) {
    settings.progress = false;
    RecordingSink sink(50, 2);
    std::string error;
    ASSERT_TRUE(run_frame_loop(gl, settings, sink, &error)) << error;
    EXPECT_EQ(sink.asked, (std::vector<std::int32_t>{0, 16, 33, 50, 66}));
    ASSERT_EQ(sink.taken.size(), 2u);
    EXPECT_EQ(sink.taken[0], (std::pair<std::int32_t, std::int64_t>{50, 3}));
    EXPECT_EQ(sink.taken[1], (std::pair<std::int32_t, std::int64_t>{66, 4}));
    EXPECT_EQ(sink.pixels[0], 255) << "the show's background is white";
}

// More frames than the read-back ring holds: each one arrives once, in
// order, two frames after it was drawn (the last ones when the loop ends).
TEST_F(FrameLoopTest, HandsOverEveryClaimedFrameThroughTheReadBackRing) {
    settings.progress = false;
    settings.fps = 10;
    RecordingSink sink(0, 7);
    std::string error;
    ASSERT_TRUE(run_frame_loop(gl, settings, sink, &error)) << error;
    ASSERT_EQ(sink.taken.size(), 7u);
    for (std::size_t i = 0; i < sink.taken.size(); ++i)
        EXPECT_EQ(sink.taken[i], (std::pair<std::int32_t, std::int64_t>{std::int32_t(i) * 100, i}));
    for (std::size_t i = 0; i + 2 < sink.taken.size(); ++i)
        EXPECT_EQ(sink.asked_before_take[i], i + 3) << "frame " << i;
}

TEST(FirstFrameAt, IsTheFirstFrameAtOrAfterTheTime) {
    const std::int64_t cases[][3] = {
        {0, 60, 0},     {1, 60, 1},     {16, 60, 1},         {17, 60, 2},
        {1000, 60, 60}, {1500, 11, 17}, {245000, 60, 14700}, {245000, 7, 1715},
    };
    for (const auto& c : cases) EXPECT_EQ(first_frame_at(std::int32_t(c[0]), int(c[1])), c[2]) << c[0] << " @ " << c[1];
}

// 245 s is a whole number of frames at every whole rate, so the last frame
// always falls on 245000 ms, even where frames are not whole milliseconds.
TEST(LastFrameTime, IsTheFirstFramePastTheShow) {
    for (int fps : {1, 7, 60, 1000}) EXPECT_EQ(last_frame_time_ms(fps), 245000) << fps;
}
