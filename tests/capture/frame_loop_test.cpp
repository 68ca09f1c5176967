#include <gtest/gtest.h>

#include "platform/offscreen_gl.h"
#include "tools/capture/frame_loop.h"

namespace {
// Wants the frames at or after `from`, takes `count` of them, records every
// frame time it was asked about.
class RecordingSink : public FrameSink {
public:
    RecordingSink(std::int32_t from, int count) : from_(from), left_(count) {}
    bool wants(std::int32_t t) const override {
        asked.push_back(t);
        return t >= from_;
    }
    bool take(std::int32_t t, std::int64_t frame, const std::vector<std::uint8_t>& rgba, int width,
              int height, std::string*) override {
        taken.push_back({t, frame});
        pixels = rgba;
        EXPECT_EQ(rgba.size(), std::size_t(width) * height * 4);
        --left_;
        return true;
    }
    bool finished() const override { return left_ <= 0; }

    mutable std::vector<std::int32_t> asked;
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
// the loop stops as soon as the sink has what it wants.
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

// 245 s is a whole number of frames at every whole rate, so the last frame
// always falls on 245000 ms, even where frames are not whole milliseconds.
TEST(LastFrameTime, IsTheFirstFramePastTheShow) {
    for (int fps : {1, 7, 60, 1000}) EXPECT_EQ(last_frame_time_ms(fps), 245000) << fps;
}
