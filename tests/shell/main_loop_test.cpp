#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/fake_clock_source.h"
#include "shell/main_loop.h"
#include "shell/recording_drawing.h"
#include "support/scripted_window.h"

namespace {

class MainLoopTest : public ::testing::Test {
protected:
    MainLoopTest() {
        clock.start();
        // Each present moves the show on by one 10 ms frame.
        window.on_present = [this](ScriptedWindow&, int) { source.advance_ms(frame_ms); };
    }
    LoopEnd run(bool music_on = true) {
        loop.music_on = music_on;
        return loop.run();
    }

    FakeClockSource source;
    FrameClock clock{source};
    ScriptedWindow window;
    RecordingDrawing drawing;
    RecordingMusic music;
    double frame_ms = 10;
    MainLoop loop{window, clock, drawing, music, 1024, 768, true};
};

TEST_F(MainLoopTest, EscapeAtTheTopOfAPassEndsBeforeAnyFrame) {
    window.tap(Key::Escape);
    EXPECT_EQ(run(), LoopEnd::Escape);
    EXPECT_TRUE(drawing.frames.empty());
    EXPECT_EQ(window.peeks, 0);
}

TEST_F(MainLoopTest, EscapeEndsEvenWhenAMessageArrivesEveryPass) {
    window.idle_message = WindowMessage::Other;
    window.on_peek = [](ScriptedWindow& w, int peeks) {
        if (peeks == 500) w.tap(Key::Escape);
    };
    EXPECT_EQ(run(), LoopEnd::Escape);
    EXPECT_EQ(window.peeks, 501);
    EXPECT_TRUE(drawing.frames.empty());  // one message per pass, never a frame
    EXPECT_EQ(window.presents, 0);
}

TEST_F(MainLoopTest, QuitMessageEndsTheLoop) {
    window.messages = {WindowMessage::None, WindowMessage::None, WindowMessage::Other, WindowMessage::Quit};
    EXPECT_EQ(run(), LoopEnd::Quit);
    EXPECT_EQ(drawing.frames.size(), 2u);  // the two empty passes drew; the message pass did not
    EXPECT_EQ(window.presents, 2);
}

TEST_F(MainLoopTest, EachOtherMessageTakesAPassWithoutDrawing) {
    window.messages.assign(7, WindowMessage::Other);
    window.messages.push_back(WindowMessage::None);
    window.messages.push_back(WindowMessage::Quit);
    run();
    EXPECT_EQ(window.peeks, 9);
    EXPECT_EQ(drawing.frames.size(), 1u);
}

TEST_F(MainLoopTest, FrameAfterTheLastMillisecondIsDrawnThenTheLoopEnds) {
    source.advance_ms(244990);
    frame_ms = 4.5;
    EXPECT_EQ(run(), LoopEnd::ShowOver);
    ASSERT_GE(drawing.frames.size(), 2u);
    const std::int32_t last = drawing.frames.back().t;
    EXPECT_GT(last, 244999);
    for (std::size_t i = 0; i + 1 < drawing.frames.size(); ++i) EXPECT_LE(drawing.frames[i].t, 244999);
    EXPECT_EQ(window.presents, static_cast<int>(drawing.frames.size()));  // the last one swapped too
}

TEST_F(MainLoopTest, FrameAtExactly244999DoesNotEndTheShow) {
    source.advance_ms(244999.5);
    frame_ms = 2;
    run();
    EXPECT_EQ(drawing.frames.front().t, 244999);
    EXPECT_EQ(drawing.frames.size(), 2u);
    EXPECT_EQ(drawing.frames.back().t, 245001);
}

TEST_F(MainLoopTest, ShowTimeIsTruncatedMilliseconds) {
    frame_ms = 0.8;  // 0, 0.8, 1.6, 2.4, 3.2
    window.on_present = [this](ScriptedWindow& w, int presents) {
        source.advance_ms(frame_ms);
        if (presents == 5) w.messages.push_back(WindowMessage::Quit);
    };
    run();
    std::vector<std::int32_t> times;
    for (const DrawnFrame& f : drawing.frames) times.push_back(f.t);
    EXPECT_EQ(times, (std::vector<std::int32_t>{0, 0, 1, 2, 3}));
}

TEST_F(MainLoopTest, SpaceTogglesTheOverlayInEveryFrameItReadsDown) {
    // Frame by frame: what Space does before it (held, tapped, nothing).
    window.on_present = [this](ScriptedWindow& w, int presents) {
        source.advance_ms(frame_ms);
        if (presents == 1) w.tap(Key::Space);          // a short tap between frames
        if (presents == 3) w.held.insert(Key::Space);  // held for two frames
        if (presents == 5) w.held.erase(Key::Space);
        if (presents == 7) w.messages.push_back(WindowMessage::Quit);
    };
    run();
    std::vector<bool> visible;
    for (const DrawnFrame& f : drawing.frames) visible.push_back(f.overlay.visible);
    EXPECT_EQ(visible, (std::vector<bool>{false, true, true, false, true, true, true}));
}

TEST_F(MainLoopTest, OverlayCarriesTheSongPositionOnlyWithMusic) {
    for (bool music_on : {true, false}) {
        drawing.frames.clear();
        loop.overlay_visible = true;
        window.messages = {WindowMessage::None, WindowMessage::Quit};
        run(music_on);
        ASSERT_EQ(drawing.frames.size(), 1u);
        const OverlayInfo& info = drawing.frames[0].overlay;
        EXPECT_TRUE(info.visible);
        EXPECT_EQ(info.music, music_on);
        EXPECT_EQ(info.order, music_on ? 0x1a : 0);
        EXPECT_EQ(info.row, music_on ? 0x3f : 0);
    }
}

TEST_F(MainLoopTest, ArrowKeysMoveTheSeekOffsetAndTheShowTime) {
    struct Case {
        std::set<Key> held;
        float per_frame;
    };
    const Case cases[] = {
        {{Key::Right}, 0.05f},
        {{Key::Left}, -0.05f},
        {{Key::Right, Key::Shift}, 0.9f},
        {{Key::Left, Key::Shift}, -0.9f},
        {{Key::Left, Key::Right}, 0.0f},
        {{Key::Shift}, 0.0f},
    };
    for (const Case& c : cases) {
        clock.start();
        source.advance_ms(0.5);  // keep the frame times off whole milliseconds
        drawing.frames.clear();
        window.held = c.held;
        window.messages = {WindowMessage::None, WindowMessage::None, WindowMessage::None, WindowMessage::Quit};
        run();
        EXPECT_NEAR(clock.seek_offset, 3 * c.per_frame, 1e-5);
        // The third frame: 20.5 ms on the clock plus three frames of offset, never below 0.
        EXPECT_EQ(drawing.frames.back().t, std::max(0, static_cast<int>(std::lround(20 + 3000 * c.per_frame))));
    }
}

// P holds the show time and the music from the frame after the press, held
// or not, until the next press; the time then goes on from where it stood,
// not from the clock's. While paused a frame is drawn only when it would
// show something new (the arrows still move the show, and their seek
// reaches the music as usual); the others show the last picture again.
TEST_F(MainLoopTest, PausePressesHoldAndReleaseTheShowTimeAndTheMusic) {
    window.on_present = [this](ScriptedWindow& w, int presents) {
        source.advance_ms(frame_ms);
        if (presents == 2) {
            w.tap(Key::Pause);
            w.held.insert(Key::Pause);  // held over several frames: still one press
        }
        if (presents == 4) w.held.insert(Key::Right);
        if (presents == 5) w.held.erase(Key::Right);
        if (presents == 7) w.tap(Key::Pause);
        if (presents == 9) w.messages.push_back(WindowMessage::Quit);
    };
    run();
    std::vector<std::int32_t> times;
    for (const DrawnFrame& f : drawing.frames) times.push_back(f.t);
    // Paused in frame 3 at 20 ms; Right in frame 5 adds 50 ms; resumed in
    // frame 8, which still shows the time the pause left. Frames 4, 6 and 7
    // only present the last picture.
    EXPECT_EQ(times, (std::vector<std::int32_t>{0, 10, 20, 70, 70, 80}));
    EXPECT_EQ(window.presents, 9);
    EXPECT_EQ(music.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(music.seeks, (std::vector<std::int32_t>{50}));
    EXPECT_FALSE(loop.paused);
}

// Without music only the time stands still; the overlay, switched on while
// paused, is drawn at once.
TEST_F(MainLoopTest, PauseWithoutMusicHoldsOnlyTheShowTime) {
    window.on_present = [this](ScriptedWindow& w, int presents) {
        source.advance_ms(frame_ms);
        if (presents == 1) w.tap(Key::Pause);
        if (presents == 2) w.tap(Key::Space);
        if (presents == 5) w.messages.push_back(WindowMessage::Quit);
    };
    run(false);
    ASSERT_EQ(drawing.frames.size(), 3u);
    EXPECT_EQ(drawing.frames.back().t, 10);
    EXPECT_TRUE(drawing.frames.back().overlay.visible);
    EXPECT_EQ(window.presents, 5);
    EXPECT_TRUE(loop.paused);
    EXPECT_TRUE(music.pauses.empty());
}

}  // namespace
