#pragma once
// Command-line options. None are needed: without any, the program asks in
// the setup dialog.
#include <string>

#include "shell/display_settings.h"

struct CommandLine {
    bool help = false;
    bool version = false;
    bool show_dialog = true;  // false with --no-dialog
    SetupChoices choices;     // what the dialog starts with, or runs with
    std::string error;        // set when an argument is not understood
};

CommandLine parse_command_line(int argc, const char* const* argv);
const char* command_line_usage();
