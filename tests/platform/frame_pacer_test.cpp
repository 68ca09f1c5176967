#include <gtest/gtest.h>

#include "platform/frame_pacer.h"

namespace {

constexpr std::int64_t MS = 1000000;

TEST(FramePacer, WithoutVsyncWaitsOnePeriodPerFrame) {
    FramePacer pacer(50, false);  // 20 ms
    EXPECT_TRUE(pacer.pacing());
    std::int64_t frame_start = 1000 * MS;
    for (int frame = 0; frame < 5; ++frame) {
        const std::int64_t until = pacer.after_present(frame_start + 3 * MS);  // 3 ms of drawing
        EXPECT_EQ(until, 1003 * MS + 20 * MS * (frame + 1));
        frame_start = until;  // the next frame starts when the wait ends
    }
}

TEST(FramePacer, LateFrameStartsANewSchedule) {
    FramePacer pacer(100, false);  // 10 ms
    EXPECT_EQ(pacer.after_present(0), 10 * MS);
    EXPECT_EQ(pacer.after_present(15 * MS), 20 * MS);    // late but within a period: catch up
    EXPECT_EQ(pacer.after_present(100 * MS), 100 * MS);  // far behind: no wait, new schedule
    EXPECT_EQ(pacer.after_present(101 * MS), 110 * MS);
}

TEST(FramePacer, UnknownRefreshIsSixtyHertz) { EXPECT_EQ(FramePacer(0, false).period_ns(), 16666667); }

TEST(FramePacer, WorkingVsyncIsLeftAlone) {
    FramePacer pacer(60, true);
    std::int64_t now = 0;
    for (int frame = 0; frame < 3 * FramePacer::WATCHED_FRAMES; ++frame) {
        now += 16666667;  // the swap blocked until the next refresh
        EXPECT_EQ(pacer.after_present(now), now);
    }
    EXPECT_FALSE(pacer.pacing());
}

TEST(FramePacer, VsyncThatDoesNotWaitIsDetected) {
    FramePacer pacer(60, true);
    std::int64_t now = 0;
    EXPECT_EQ(pacer.after_present(now), now);  // the waiting frame
    now += 5000 * MS;                          // start-up between it and the show
    for (int interval = 1; interval < FramePacer::WATCHED_FRAMES; ++interval) {
        EXPECT_FALSE(pacer.pacing());
        EXPECT_EQ(pacer.after_present(now), now);
        now += 1 * MS;  // swaps return at once
    }
    EXPECT_GT(pacer.after_present(now), now);
    EXPECT_TRUE(pacer.pacing());
}

}  // namespace
