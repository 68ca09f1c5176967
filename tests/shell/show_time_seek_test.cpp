// The seek offset moves the show time, and the music follows it once the
// arrow keys are released.
#include <gtest/gtest.h>

#include <limits>

#include "shell/command_line.h"
#include "shell/fake_clock_source.h"
#include "shell/frame_clock.h"
#include "shell/main_loop.h"
#include "shell/recording_drawing.h"
#include "support/scripted_window.h"

namespace {

TEST(ShowTime, ClockPlusOffsetTruncatedNeverBelowZero) {
    struct Case {
        double clock_ms;
        float offset_s;
        std::int32_t show_ms;
    };
    const Case cases[] = {
        {1000.7, 0.0f, 1000},   // no offset: the clock's milliseconds, truncated
        {1000.7, 0.5f, 1500},   // ahead
        {1000.7, -0.25f, 750},  // back
        {1000.7, -1.0f, 0},     // just under zero: 0, not a truncation toward zero of -0.3
        {1000.0, -1.0f, 0},     // exactly zero
        {500.0, -90.0f, 0},     // far before the start
        {0.0, 120.0f, 120000},  // a start time
        {10.0, 3.0e6f, std::numeric_limits<std::int32_t>::max()},  // held for hours: no overflow
    };
    for (const Case& c : cases) {
        FakeClockSource source;
        FrameClock clock(source);
        clock.start();
        source.advance_ms(c.clock_ms);
        clock.update();
        clock.adjust_seek(c.offset_s);
        EXPECT_EQ(clock.show_milliseconds(), c.show_ms) << c.clock_ms << " ms, offset " << c.offset_s;
        // milliseconds() itself never includes the offset.
        EXPECT_NEAR(clock.milliseconds(), c.clock_ms, 0.01);
    }
}

class SeekLoopTest : public ::testing::Test {
protected:
    SeekLoopTest() { clock.start(); }

    // Runs one frame per entry of `keys` (the keys held in it), 10 ms apart.
    void run_frames(const std::vector<std::set<Key>>& keys) {
        window.held = keys.empty() ? std::set<Key>{} : keys[0];
        window.on_present = [this, keys](ScriptedWindow& w, int presents) {
            source.advance_ms(10);
            if (presents < static_cast<int>(keys.size()))
                w.held = keys[presents];
            else
                w.messages.push_back(WindowMessage::Quit);
        };
        loop.run();
    }

    FakeClockSource source;
    FrameClock clock{source};
    ScriptedWindow window;
    RecordingDrawing drawing;
    RecordingMusic music;
    MainLoop loop{window, clock, drawing, music, 1024, 768, true};
};

TEST_F(SeekLoopTest, MusicSeeksOnceWhenTheArrowsAreReleased) {
    const std::set<Key> none, right{Key::Right}, fast_left{Key::Left, Key::Shift};
    run_frames({none, right, right, right, none, none, fast_left, none});
    // Three frames of +50 ms, then one of -900 ms: one seek after each gesture.
    ASSERT_EQ(music.seeks.size(), 2u);
    EXPECT_EQ(music.seeks[0], 150);
    EXPECT_EQ(music.seeks[1], -750);
    std::vector<std::int32_t> times;
    for (const DrawnFrame& f : drawing.frames) times.push_back(f.t);
    // 10 ms a frame plus the offset, held at 0 once the offset passes the clock.
    EXPECT_EQ(times, (std::vector<std::int32_t>{0, 60, 120, 180, 190, 200, 0, 0}));
}

TEST_F(SeekLoopTest, NoSeekWithoutMusicOrWhenTheOffsetCameBack) {
    const std::set<Key> none, right{Key::Right}, left{Key::Left};
    run_frames({right, left, none});
    EXPECT_TRUE(music.seeks.empty());  // back where the music already is
    loop.music_on = false;
    run_frames({right, none});
    EXPECT_TRUE(music.seeks.empty());
}

TEST_F(SeekLoopTest, TheEndOfTheShowFollowsTheShiftedTime) {
    clock.adjust_seek(244.75f);  // 244750 ms at clock 0
    run_frames(std::vector<std::set<Key>>(60));
    ASSERT_EQ(drawing.frames.size(), 26u);  // 244750 .. 245000 in 10 ms frames
    EXPECT_EQ(drawing.frames.front().t, 244750);
    EXPECT_EQ(drawing.frames.back().t, 245000);
}

TEST(StartOption, TakesMillisecondsWithinTheShow) {
    struct Case {
        std::vector<const char*> args;
        std::int32_t start_ms;
        bool error;
    };
    const Case cases[] = {
        {{"nolvemarisca"}, 0, false},
        {{"nolvemarisca", "--start", "120000"}, 120000, false},
        {{"nolvemarisca", "--start=245000"}, 245000, false},
        {{"nolvemarisca", "--start", "245001"}, 0, true},
        {{"nolvemarisca", "--start", "-5"}, 0, true},
        {{"nolvemarisca", "--start", "12s"}, 0, true},
        {{"nolvemarisca", "--start"}, 0, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse_command_line(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(!line.error.empty(), c.error) << c.args.back();
        if (!c.error) {
            EXPECT_EQ(line.start_ms, c.start_ms) << c.args.back();
        }
    }
    const char* report[] = {"nolvemarisca", "--report-time"};
    EXPECT_TRUE(parse_command_line(2, report).report_time);
}

}  // namespace
