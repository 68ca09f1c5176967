#include "shell/command_line.h"

#include "cli/arguments.h"
#include "cli/numbers.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
bool parse_size(const char* text, SetupChoices* choices) {
    if (std::strcmp(text, "1024x768") == 0) {
        choices->width = 1024;
        choices->height = 768;
        return true;
    }
    if (std::strcmp(text, "1280x1024") == 0) {
        choices->width = 1280;
        choices->height = 1024;
        return true;
    }
    return false;
}

bool parse_samples(const char* text, int* samples) {
    for (const char* choice : {"0", "2", "4", "8"})
        if (std::strcmp(text, choice) == 0) {
            *samples = std::atoi(text);
            return true;
        }
    return false;
}

// A whole number of milliseconds within the show.
bool parse_start(const char* text, std::int32_t* ms) {
    long value = 0;
    if (!parse_whole_number(text, 0, 245000, &value)) return false;
    *ms = static_cast<std::int32_t>(value);
    return true;
}
}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine line;
    ArgumentList args(argc, argv);
    std::string value;
    while (args.next()) {
        if (args.flag({"-h", "--help"}))
            line.help = true;
        else if (args.flag({"--version"}))
            line.version = true;
        else if (args.flag({"-q", "--quiet"}))
            line.quiet = true;
        else if (args.flag({"--no-dialog"}))
            line.show_dialog = false;
        else if (args.flag({"--windowed"}))
            line.choices.fullscreen = false;
        else if (args.flag({"--fullscreen"}))
            line.choices.fullscreen = true;
        else if (args.flag({"--music"}))
            line.choices.music = true;
        else if (args.flag({"--no-music"}))
            line.choices.music = false;
        else if (args.flag({"--report-time"}))
            line.report_time = true;
        else if (args.option({"--start"}, "a show time in milliseconds", &value)) {
            if (!args.failed() && !parse_start(value.c_str(), &line.start_ms))
                args.fail("--start needs a show time in milliseconds, 0 to 245000");
        } else if (args.option({"--samples"}, "0, 2, 4 or 8", &value)) {
            if (!args.failed() && !parse_samples(value.c_str(), &line.samples))
                args.fail("--samples needs 0, 2, 4 or 8, not '" + value + "'");
        } else if (args.option({"--frame-times"}, "a file name", &value)) {
            if (!args.failed() && value.empty()) args.fail("--frame-times needs a file name");
            line.frame_times = value;
        } else if (args.option({"--size"}, "1024x768 or 1280x1024", &value)) {
            if (!args.failed() && !parse_size(value.c_str(), &line.choices))
                args.fail("unknown size '" + value + "' (use 1024x768 or 1280x1024)");
        } else {
            args.reject();
        }
    }
    line.error = args.error();
    return line;
}

const char* command_line_usage() {
    return "usage: nolvemarisca [options]\n"
           "Without options the setup dialog asks for the display choices.\n"
           "  --size WxH      1024x768 (default) or 1280x1024\n"
           "  --fullscreen    fill the screen, picture scaled to fit (default)\n"
           "  --windowed      a window of exactly the chosen size\n"
           "  --music         play the song (default)\n"
           "  --no-music      no sound\n"
           "  --no-dialog     start at once with the choices above\n"
           "  --samples N     multisampling of the picture: 0 (none), 2, 4 or 8 samples;\n"
           "                  default 4 on a graphics card and 0 on a software renderer\n"
           "                  (llvmpipe, softpipe, swrast), where it costs frame rate;\n"
           "                  fewer when the driver cannot give as many\n"
           "  --start MS      begin the show (pictures and music) MS milliseconds in\n"
           "  --report-time   print the show time of the last frame on exit\n"
           "  --frame-times FILE\n"
           "                  write a line per frame shown to FILE, after a header line\n"
           "                  starting with '#': the frame's show time in ms, its frame\n"
           "                  time in ms (wall time from its clock reading to the next\n"
           "                  frame's), and the names of the scenes drawn in it joined\n"
           "                  by \", \" ('-' for none), separated by tabs\n"
           "  -q, --quiet     --version without the font lines\n"
           "  -h, --help      this text\n"
           "  --version       the program's version and the font files it draws with\n"
           "A value can also follow its option after '=' (--size=1280x1024).\n"
           "Exit status: 0 when the show ends or Quit is chosen, 1 when it cannot start,\n"
           "2 for a command line it does not understand.\n"
           "\n"
           "Keys during the show:\n"
           "  Escape          end the show\n"
           "  Space           show or hide the time overlay\n"
           "  Left, Right     move the show back or on (with Shift 18 times faster);\n"
           "                  the music follows when the key is released\n"
           "  F11, Alt+Enter  switch between fullscreen and a window\n"
           "  P               pause the pictures and the music together (Left and\n"
           "                  Right still move the show); P again resumes both\n";
}
