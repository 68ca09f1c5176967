#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "shell/fake_clock_source.h"
#include "shell/recording_drawing.h"
#include "shell/run_sequence.h"
#include "support/scripted_window.h"

namespace {

// A platform whose dialog answers as told and whose window is a ScriptedWindow
// that the show's clock runs past the end on.
class FakePlatform final : public ShowPlatform {
public:
    explicit FakePlatform(std::vector<std::string>* log) : log_(log) {}

    bool run_setup_dialog(const SetupChoices& initial, DisplaySettings* settings, std::string* error) override {
        // Logged before the outcome is decided, here and in create_gl_window, so a step that fails
        // still stands as the last log entry; the start-up failure table depends on that.
        log_->push_back("dialog");
        dialog_initial = initial;
        if (!dialog_shows) {
            *error = "no display found";
            return false;
        }
        *settings = dialog_answer;
        return true;
    }
    std::unique_ptr<DisplayWindow> create_gl_window(const DisplaySettings& settings, std::string* error) override {
        log_->push_back("window");
        window_settings = settings;
        if (!window_opens) {
            *error = "no GL context";
            return nullptr;
        }
        auto window = std::make_unique<ScriptedWindow>();
        window->on_present = [this](ScriptedWindow&, int presents) {
            log_->push_back("present");
            if (presents == 1) log_->push_back("(waiting frame shown)");
            // The waiting frame's present advances the source too, but the show's clock starts
            // after it, so that first 100000 ms does not count and the first show frame is still
            // at 0.
            source.advance_ms(100000);  // frames at 0, 100000, 200000 and 300000 ms
        };
        return window;
    }
    ClockSource& clock_source() override {
        log_->push_back("clock");
        return source;
    }
    void report_failure(const std::string& message) override { failures.push_back(message); }
    bool offer_show_without_music(const std::string& message) override {
        // Recorded before the answer is chosen, so the reason is kept whether the viewer goes on
        // or quits.
        offers.push_back(message);
        if (play_without_music) return true;
        return ShowPlatform::offer_show_without_music(message);  // reported, and Quit
    }

    bool dialog_shows = true, window_opens = true;
    bool play_without_music = false;  // the answer when the music cannot play
    std::vector<std::string> offers;  // why the show was offered without music
    DisplaySettings dialog_answer{1280, 1024, false, true, true};
    SetupChoices dialog_initial;
    DisplaySettings window_settings;
    std::vector<std::string> failures;
    FakeClockSource source;

private:
    std::vector<std::string>* log_;
};

class RunSequence : public ::testing::Test {
public:  // the failure cases arrange the fixture from plain functions
    int run() { return run_show(platform, drawing, music, options); }

    // Declared first because the three members below keep its address: it is built before them and
    // destroyed after them.
    std::vector<std::string> log;
    FakePlatform platform{&log};
    RecordingDrawing drawing{&log};
    RecordingMusic music{&log};
    CommandLine options;
};

TEST_F(RunSequence, StepsRunInTheShowsOrder) {
    EXPECT_EQ(run(), 0);
    // Five presents in total: one for the waiting frame, before the scenes are built, and four for
    // the show. The clock is asked for after the music has been started.
    const std::vector<std::string> expected = {
        "dialog",      "window",        "music load", "resources", "waiting frame", "present", "(waiting frame shown)",
        "init scenes", "music play",    "clock",      "present",   "present",       "present", "present",
        "release",     "music shutdown"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(platform.window_settings.width, 1280);
    EXPECT_FALSE(platform.window_settings.fullscreen);
    ASSERT_EQ(drawing.frames.size(), 4u);
    EXPECT_GT(drawing.frames.back().t, 244999);
}

TEST_F(RunSequence, WithoutMusicTheMusicStepsAreSkipped) {
    platform.dialog_answer.music = false;
    EXPECT_EQ(run(), 0);
    for (const std::string& step : log) EXPECT_EQ(step.find("music"), std::string::npos) << step;
}

TEST_F(RunSequence, QuitInTheDialogEndsWithoutAWindow) {
    platform.dialog_answer = DisplaySettings{};  // run stays false
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"dialog"});
    EXPECT_TRUE(platform.failures.empty());
}

TEST_F(RunSequence, StartUpFailuresAreReportedAndEndNonZero) {
    struct Case {
        const char* name;
        void (*arrange)(RunSequence&);
        const char* last_step;
    };
    const Case cases[] = {
        {"no display", [](RunSequence& t) { t.platform.dialog_shows = false; }, "dialog"},
        {"no window", [](RunSequence& t) { t.platform.window_opens = false; }, "window"},
        {"no sound", [](RunSequence& t) { t.music.load_ok = false; }, "music load"},
        {"no font", [](RunSequence& t) { t.drawing.resources_ok = false; }, "resources"},
        {"no frame-times file", [](RunSequence& t) { t.options.frame_times = "/nonexistent-folder/times.txt"; },
         "dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        platform = FakePlatform(&log);
        drawing = RecordingDrawing(&log);
        music = RecordingMusic(&log);
        options = CommandLine();
        c.arrange(*this);
        EXPECT_NE(run(), 0);
        ASSERT_EQ(platform.failures.size(), 1u);
        EXPECT_FALSE(platform.failures[0].empty());
        ASSERT_FALSE(log.empty());
        // Also fixes where each failure is noticed: the frame-times file is opened after the
        // dialog but before the window, so its case ends at "dialog".
        EXPECT_EQ(log.back(), c.last_step);
    }
}

// --frame-times: a line for each of the show's frames; a file that cannot
// be written to the end fails the run after the whole show.
TEST_F(RunSequence, FrameTimesRecordTheShowsFrames) {
    options.frame_times = ::testing::TempDir() + "run-sequence-frame-times.txt";
    EXPECT_EQ(run(), 0);
    std::ifstream in(options.frame_times);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::remove(options.frame_times.c_str());
    ASSERT_EQ(lines.size(), 5u);  // the header and the four frames
    // The first frame is at 0 ms, inside the title, and the next comes one present later, hence a
    // frame time of 100000.000 ms.
    EXPECT_EQ(lines[1], std::to_string(drawing.frames[0].t) + "\t100000.000\ttitle");

    log.clear();
    // This Linux device opens normally but refuses the data written to it, so the failure shows up
    // when the record is closed, after the show, and not at start-up.
    options.frame_times = "/dev/full";
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(log.back(), "music shutdown");  // the show ran and ended in order
}

// The viewer asked to go on without sound: the failed load is undone, the
// show runs in full and no music step follows.
TEST_F(RunSequence, WithoutASoundDeviceTheViewerMayPlayWithoutMusic) {
    music.load_ok = false;
    platform.play_without_music = true;
    EXPECT_EQ(run(), 0);
    // The shutdown follows the failed load at once, before the resources are made, and is not
    // repeated at the end, where "release" is the last step.
    const std::vector<std::string> expected = {"dialog",      "window",        "music load", "music shutdown",
                                               "resources",   "waiting frame", "present",    "(waiting frame shown)",
                                               "init scenes", "clock",         "present",    "present",
                                               "present",     "present",       "release"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(platform.offers, std::vector<std::string>{"no sound device"});
    EXPECT_TRUE(platform.failures.empty());
    ASSERT_EQ(drawing.frames.size(), 4u);
    EXPECT_FALSE(drawing.frames.back().overlay.music) << "the overlay shows no song position";
}

TEST_F(RunSequence, NoDialogRunsWithTheGivenChoices) {
    options.show_dialog = false;
    // The size and the music choice differ from dialog_answer (1280 by 1024, music on), so the
    // checks below would fail if the dialog's answer were used.
    options.choices = SetupChoices{1024, 768, false, false};
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(log.front(), "window");
    EXPECT_EQ(platform.window_settings.width, 1024);
    EXPECT_EQ(platform.window_settings.height, 768);
    EXPECT_FALSE(platform.window_settings.fullscreen);
    EXPECT_FALSE(platform.window_settings.music);
}

TEST_F(RunSequence, DialogStartsFromTheCommandLineChoices) {
    options.choices = SetupChoices{1280, 1024, false, true};
    run();
    EXPECT_EQ(platform.dialog_initial.width, 1280);
    EXPECT_FALSE(platform.dialog_initial.fullscreen);
}

TEST_F(RunSequence, StartTimeSetsTheFirstFrameAndTheMusic) {
    options.start_ms = 120000;
    EXPECT_EQ(run(), 0);
    // The start time reaches the music through play() itself, which is why no seek is needed to
    // bring it to the first frame.
    EXPECT_EQ(music.start_ms, 120000);
    ASSERT_EQ(drawing.frames.size(), 3u);  // 120000, 220000, then 320000 past the end
    EXPECT_EQ(drawing.frames[0].t, 120000);
    EXPECT_TRUE(music.seeks.empty());  // already in step
}

}  // namespace
