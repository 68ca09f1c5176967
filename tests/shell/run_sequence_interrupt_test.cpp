/*
 * Interrupts the run sequence after a chosen step and checks that it returns 0, draws no show
 * frame and releases what had been made by then. Platform, drawing and music share one log, and
 * the platform answers interrupted() by searching it, so the interrupt takes effect as soon as the
 * named step is written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/fake_clock_source.h"
#include "shell/recording_drawing.h"
#include "shell/run_sequence.h"
#include "support/scripted_window.h"

namespace {

// A platform on which SIGINT/SIGTERM arrives once a given step has been
// logged; until then the run goes as usual (no dialog, music on).
class InterruptedPlatform final : public ShowPlatform {
public:
    InterruptedPlatform(std::vector<std::string>* log, std::string after) : log_(log), after_(std::move(after)) {}

    bool run_setup_dialog(const SetupChoices&, DisplaySettings* settings, std::string*) override {
        log_->push_back("dialog");
        // An interrupted dialog ends as Quit does: nothing chosen.
        settings->run = after_ != "dialog";
        settings->music = true;
        return true;
    }
    std::unique_ptr<DisplayWindow> create_gl_window(const DisplaySettings&, std::string*) override {
        log_->push_back("window");
        auto window = std::make_unique<ScriptedWindow>();
        // The window's callback uses the platform's clock source, so the platform must outlive the
        // window. Steps of 100 s also let a run that missed the interrupt reach the show's end
        // within a few frames.
        window->on_present = [this](ScriptedWindow&, int) { source.advance_ms(100000); };
        return window;
    }
    ClockSource& clock_source() override { return source; }
    void report_failure(const std::string& message) override { failures.push_back(message); }
    bool interrupted() override { return std::find(log_->begin(), log_->end(), after_) != log_->end(); }

    std::vector<std::string> failures;
    FakeClockSource source;

private:
    std::vector<std::string>* log_;
    std::string after_;
};

TEST(RunSequenceInterrupt, EndsWithZeroAndReleasesWhatWasMade) {
    struct Case {
        const char* after;
        std::vector<std::string> steps;
    };
    // The expected steps grow with what exists: after "window" neither music nor drawing has been
    // touched, so nothing is released, while after "init scenes" both are, drawing first, and
    // "music play" is not reached.
    const Case cases[] = {
        {"dialog", {"dialog"}},
        {"window", {"dialog", "window"}},
        {"init scenes",
         {"dialog", "window", "music load", "resources", "waiting frame", "init scenes", "release", "music shutdown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        std::vector<std::string> log;
        InterruptedPlatform platform(&log, c.after);
        RecordingDrawing drawing(&log);
        RecordingMusic music(&log);
        EXPECT_EQ(run_show(platform, drawing, music, CommandLine{}), 0);
        EXPECT_EQ(log, c.steps);
        EXPECT_TRUE(drawing.frames.empty()) << "no show frame after the interrupt";
        EXPECT_TRUE(platform.failures.empty());
    }
}

}  // namespace
