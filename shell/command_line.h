#pragma once
// Command-line options. None are needed: without any, the program asks in
// the setup dialog.
#include <cstdint>
#include <string>

#include "shell/display_settings.h"

struct CommandLine {
    bool help = false;
    bool version = false;
    bool quiet = false;         // -q: no font lines with --version
    bool show_dialog = true;    // false with --no-dialog
    SetupChoices choices;       // what the dialog starts with, or runs with
    std::int32_t start_ms = 0;  // show time of the first frame (--start)
    bool report_time = false;   // print the last frame's show time at exit
    int samples = -1;           // --samples: 0, 2, 4 or 8; -1 for the renderer's default
    std::string frame_times;    // --frame-times: the file for a line per frame, or none
    std::string error;          // set when an argument is not understood
};

CommandLine parse_command_line(int argc, const char* const* argv);
const char* command_line_usage();
