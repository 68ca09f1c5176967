#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
        EXPECT_EQ(std::lround(clock.milliseconds()), ms);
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

// Paused, the clock stands at the moment of the pause, on both time
// sources (the tick count wrapping during the pause); resumed, it goes on
// from there without the paused time, while its running time (wall time)
// counts the pause. The seek offset still moves the show time while paused.
TEST(FrameClock, PauseHoldsTheClockAndResumeGoesOnFromThere) {
    struct Case {
        bool counter;
        std::uint32_t ticks;
    };
    for (const Case c : {Case{true, 0}, Case{false, 5000}, Case{false, 0xFFFFF000u}}) {
        SCOPED_TRACE(c.counter ? "counter" : "ticks from " + std::to_string(c.ticks));
        FakeClockSource source;
        source.has_counter = c.counter;
        source.ticks = c.ticks;
        FrameClock clock(source);
        clock.start();
        source.advance_ms(1500);
        clock.pause();  // no update() before it: the pause reads the time itself
        EXPECT_TRUE(clock.paused());
        EXPECT_FLOAT_EQ(clock.milliseconds(), 1500.0f);
        source.advance_ms(7000);
        clock.update();
        clock.pause();  // a second pause changes nothing
        EXPECT_FLOAT_EQ(clock.milliseconds(), 1500.0f);
        clock.adjust_seek(2.0f);
        EXPECT_EQ(clock.show_milliseconds(), 3500);
        clock.resume();
        EXPECT_FALSE(clock.paused());
        clock.update();
        EXPECT_FLOAT_EQ(clock.milliseconds(), 1500.0f);
        source.advance_ms(250);
        clock.update();
        EXPECT_FLOAT_EQ(clock.milliseconds(), 1750.0f);
        EXPECT_NEAR(clock.running_milliseconds(), 8750.0, 1e-6);  // the wall time ran on through the pause
        clock.resume();                                           // not paused: nothing to take out
        clock.update();
        EXPECT_FLOAT_EQ(clock.milliseconds(), 1750.0f);
    }
}

}  // namespace
