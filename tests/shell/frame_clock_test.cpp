#include <gtest/gtest.h>

#include "shell/fake_clock_source.h"
#include "shell/frame_clock.h"

namespace {

TEST(FrameClock, CounterPathMeasuresSecondsSinceStart) {
    FakeClockSource source;
    source.frequency = 10000000;  // 100 ns counts
    source.counter = 123456789012345;
    FrameClock clock(source);
    clock.start();
    EXPECT_TRUE(clock.high_resolution);
    EXPECT_FLOAT_EQ(clock.seconds_per_count, 1e-7f);
    EXPECT_EQ(clock.elapsed, 0.0f);
    source.counter += 12345678;  // 1.2345678 s
    clock.update();
    EXPECT_NEAR(clock.elapsed, 1.2345678, 1e-6);
    EXPECT_NEAR(clock.milliseconds(), 1234.5678, 1e-3);
}

// A counter of a machine that has been up for months, in nanoseconds:
// the show's milliseconds must not vanish into the counter's magnitude.
TEST(FrameClock, LargeCounterKeepsMillisecondSteps) {
    FakeClockSource source;
    source.counter = 8640000000000000;  // 100 days
    FrameClock clock(source);
    clock.start();
    for (int ms : {1, 2, 17, 40000, 244999}) {
        source.counter = 8640000000000000 + std::int64_t(ms) * 1000000;
        clock.update();
        EXPECT_EQ(static_cast<std::int32_t>(clock.milliseconds() + 0.5f), ms);
    }
}

TEST(FrameClock, FallbackUsesTicksDividedByThousand) {
    FakeClockSource source;
    source.has_counter = false;
    source.ticks = 5000;
    FrameClock clock(source);
    clock.start();
    EXPECT_FALSE(clock.high_resolution);
    EXPECT_EQ(clock.start_count, 5000);
    source.ticks = 5000 + 40250;
    clock.update();
    EXPECT_FLOAT_EQ(clock.elapsed, 40.25f);
    EXPECT_FLOAT_EQ(clock.milliseconds(), 40250.0f);
}

TEST(FrameClock, FallbackSurvivesTheTickWrap) {
    FakeClockSource source;
    source.has_counter = false;
    source.ticks = 0xFFFFFF00u;
    FrameClock clock(source);
    clock.start();
    source.ticks += 1000;  // wraps past zero
    clock.update();
    EXPECT_FLOAT_EQ(clock.milliseconds(), 1000.0f);
}

TEST(FrameClock, BothPathsRunAtTheSameSpeed) {
    FakeClockSource with_counter, without;
    without.has_counter = false;
    FrameClock a(with_counter), b(without);
    a.start();
    b.start();
    with_counter.advance_ms(123456);
    without.advance_ms(123456);
    a.update();
    b.update();
    EXPECT_NEAR(a.milliseconds(), b.milliseconds(), 0.01);
}

TEST(FrameClock, SeekOffsetAddsUpAndStartClearsIt) {
    FakeClockSource source;
    FrameClock clock(source);
    clock.start();
    clock.adjust_seek(0.05f);
    clock.adjust_seek(0.9f);
    clock.adjust_seek(-0.05f);
    EXPECT_FLOAT_EQ(clock.seek_offset, 0.9f);
    source.advance_ms(10);
    clock.update();
    EXPECT_NEAR(clock.milliseconds(), 10.0, 1e-3);  // the offset does not shift the time
    clock.start();
    EXPECT_EQ(clock.seek_offset, 0.0f);
    EXPECT_EQ(clock.elapsed, 0.0f);
}

}  // namespace
