#pragma once
// The program's whole life: setup dialog, window, music, resources, the
// waiting frame, the scene initialisers, the main loop and the shutdown.
#include <memory>
#include <string>

#include "platform/clock_source.h"
#include "platform/display_window.h"
#include "shell/command_line.h"
#include "shell/display_settings.h"
#include "shell/show_drawing.h"
#include "shell/show_music.h"

constexpr const char* WINDOW_TITLE = "Quillmot::Nolvemarisca";

// What the run sequence needs from the system it runs on.
class ShowPlatform {
public:
    virtual ~ShowPlatform() = default;
    // Runs the modal setup dialog into *settings; false when it could not
    // be shown at all, with the reason in *error.
    virtual bool run_setup_dialog(const SetupChoices& initial, DisplaySettings* settings, std::string* error) = 0;
    // The window with its GL context current, or null with the reason.
    virtual std::unique_ptr<DisplayWindow> create_gl_window(const DisplaySettings& settings, std::string* error) = 0;
    virtual ClockSource& clock_source() = 0;
    // Tells the viewer why the show cannot start.
    virtual void report_failure(const std::string& message) = 0;
    // Tells the viewer why the music cannot play and asks whether the show
    // should go on without it: true to play without music. Where nobody can
    // be asked the failure is only reported.
    virtual bool offer_show_without_music(const std::string& message) {
        report_failure(message);
        return false;
    }
    // True once the viewer asked the program to end from outside the window
    // (SIGINT, SIGTERM, SIGHUP): the start-up stops at its next step.
    virtual bool interrupted() { return false; }
};

// Returns the process exit code: 0 after the show, Quit or an interrupt, 1
// when start-up fails (also when the music cannot play and the viewer
// would rather quit than see the show without it) and when the
// --frame-times file cannot be opened or fully written.
int run_show(ShowPlatform& platform, ShowDrawing& drawing, ShowMusic& music, const CommandLine& options);
