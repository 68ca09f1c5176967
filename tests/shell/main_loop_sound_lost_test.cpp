#include <gtest/gtest.h>

#include "shell/fake_clock_source.h"
#include "shell/main_loop.h"
#include "shell/recording_drawing.h"
#include "support/scripted_window.h"

namespace {

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The device goes away after the third frame; the viewer closes the window
// after the eighth.
struct LostRun {
    LoopEnd end;
    std::size_t frames;
    std::string told;
};

LostRun run_with_device_lost(bool music_on) {
    FakeClockSource source;
    FrameClock clock{source};
    clock.start();
    ScriptedWindow window;
    RecordingDrawing drawing;
    RecordingMusic music;
    MainLoop loop{window, clock, drawing, music, 1024, 768, music_on};
    window.on_present = [&](ScriptedWindow& w, int presents) {
        source.advance_ms(10);
        // The flag stays set from here on, so frames 4 to 8 run with the loss in force; a message
        // told per frame would be counted five times.
        if (presents == 3) music.lost = true;
        if (presents == 8) w.messages.push_back(WindowMessage::Quit);
    };
    ::testing::internal::CaptureStderr();
    const LoopEnd end = loop.run();
    return {end, drawing.frames.size(), ::testing::internal::GetCapturedStderr()};
}

TEST(MainLoopSoundLost, ThePicturesGoOnAndTheLossIsToldOnce) {
    const LostRun run = run_with_device_lost(true);
    EXPECT_EQ(run.end, LoopEnd::Quit);
    EXPECT_EQ(run.frames, 8u);
    EXPECT_EQ(count_of(run.told, "the sound device was lost"), 1) << run.told;
    EXPECT_EQ(count_of(run.told, "\n"), 1) << run.told;
}

TEST(MainLoopSoundLost, NothingIsToldWithMusicOff) {
    const LostRun run = run_with_device_lost(false);
    EXPECT_EQ(run.frames, 8u);
    EXPECT_EQ(run.told, "");
}

}  // namespace
