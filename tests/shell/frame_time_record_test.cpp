#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "shell/fake_clock_source.h"
#include "shell/frame_time_record.h"
#include "shell/main_loop.h"
#include "shell/recording_drawing.h"
#include "support/scripted_window.h"

namespace {

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The main loop with a record: each present takes frame_ms of wall time and
// the show starts at start_ms; the loop ends by Escape after `frames` presents.
class FrameTimesTest : public ::testing::Test {
protected:
    FrameTimesTest() : path(::testing::TempDir() + "frame-times-" + std::to_string(getpid()) + ".txt") {}
    ~FrameTimesTest() override { std::remove(path.c_str()); }

    std::vector<std::string> run(std::int32_t start_ms, int frames) {
        std::string error;
        EXPECT_TRUE(record.open(path, &error)) << error;
        clock.start();
        clock.adjust_seek(static_cast<float>(start_ms / 1000.0));
        window.on_present = [this, frames](ScriptedWindow& w, int presents) {
            if (on_present) on_present(w, presents);
            source.advance_ms(frame_ms);
            if (presents == frames) w.tap(Key::Escape);
        };
        loop.frame_times = &record;
        loop.run();
        EXPECT_TRUE(record.close(&error)) << error;
        return lines_of(path);
    }

    std::string path;
    FakeClockSource source;
    FrameClock clock{source};
    ScriptedWindow window;
    RecordingDrawing drawing;
    RecordingMusic music;
    FrameTimeRecord record;
    double frame_ms = 12.5;
    std::function<void(ScriptedWindow&, int)> on_present;
    MainLoop loop{window, clock, drawing, music, 1024, 768, false};
};

// The show time a frame was drawn at, the rest of its line.
std::string line(std::int32_t t, const char* rest) { return std::to_string(t) + "\t" + rest; }

const char* const header = "# show_ms\tframe_ms\tscenes";

// A header, then a line for every frame with its show time, the wall time
// until the next frame (the last one's until the loop ended) and the scenes
// drawn in it: across the overlap of the title and the solids here.
TEST_F(FrameTimesTest, ALinePerFrameWithItsTimeAndScenes) {
    const std::vector<std::string> lines = run(26980, 4);
    ASSERT_EQ(drawing.frames.size(), 4u);
    const std::vector<DrawnFrame>& f = drawing.frames;
    EXPECT_LT(f[1].t, 27000);
    EXPECT_GE(f[2].t, 27000);
    EXPECT_EQ(lines, (std::vector<std::string>{header, line(f[0].t, "12.500\ttitle"), line(f[1].t, "12.500\ttitle"),
                                               line(f[2].t, "12.500\ttitle, tumbling solids"),
                                               line(f[3].t, "12.500\ttitle, tumbling solids")}));
}

// Frames after the last window draw no scene; the frame after the show's
// last millisecond still has its line.
TEST_F(FrameTimesTest, FramesWithoutAScene) {
    frame_ms = 400;
    const std::vector<std::string> lines = run(244000, 100);
    ASSERT_EQ(drawing.frames.size(), 4u);
    const std::vector<DrawnFrame>& f = drawing.frames;
    EXPECT_GT(f[3].t, 244999);
    EXPECT_EQ(lines,
              (std::vector<std::string>{header, line(f[0].t, "400.000\tstreak swarm"), line(f[1].t, "400.000\t-"),
                                        line(f[2].t, "400.000\t-"), line(f[3].t, "400.000\t-")}));
}

// Paused, the show time stands but the frame times go on in wall time, and
// the last picture shown again draws no scene; frames of differing length
// keep their own times.
TEST_F(FrameTimesTest, PausedFramesKeepTheirWallTime) {
    on_present = [this](ScriptedWindow& w, int presents) {
        if (presents == 1) w.tap(Key::Pause);
        if (presents == 3) w.tap(Key::Pause);
        frame_ms = presents == 2 ? 40 : 12.5;  // the second frame takes 40 ms
    };
    const std::vector<std::string> lines = run(50000, 4);
    ASSERT_EQ(drawing.frames.size(), 3u);  // the third frame only shows the second again
    const std::vector<DrawnFrame>& f = drawing.frames;
    EXPECT_EQ(f[1].t, f[2].t);
    EXPECT_EQ(lines,
              (std::vector<std::string>{header, line(f[0].t, "12.500\techo stack"), line(f[1].t, "40.000\techo stack"),
                                        line(f[1].t, "12.500\t-"), line(f[2].t, "12.500\techo stack")}));
}

TEST(FrameTimeRecord, AFileThatCannotBeMadeIsNamed) {
    FrameTimeRecord record;
    std::string error;
    EXPECT_FALSE(record.open("/nonexistent-folder/times.txt", &error));
    EXPECT_NE(error.find("/nonexistent-folder/times.txt"), std::string::npos) << error;
    EXPECT_FALSE(record.is_open());
}

TEST(FrameTimeRecord, AWriteThatFailsIsReportedOnClose) {
    FrameTimeRecord record;
    std::string error;
    ASSERT_TRUE(record.open("/dev/full", &error)) << error;
    record.frame_begins(0, 0.0, 1);
    record.frames_end(16.0);
    EXPECT_FALSE(record.close(&error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

}  // namespace
