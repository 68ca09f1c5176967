#include "shell/command_line.h"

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

// A whole number of milliseconds within the show.
bool parse_start(const char* text, std::int32_t* ms) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < 0 || value > 245000) return false;
    *ms = static_cast<std::int32_t>(value);
    return true;
}
}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) line.help = true;
        else if (std::strcmp(arg, "--version") == 0) line.version = true;
        else if (std::strcmp(arg, "--no-dialog") == 0) line.show_dialog = false;
        else if (std::strcmp(arg, "--windowed") == 0) line.choices.fullscreen = false;
        else if (std::strcmp(arg, "--fullscreen") == 0) line.choices.fullscreen = true;
        else if (std::strcmp(arg, "--music") == 0) line.choices.music = true;
        else if (std::strcmp(arg, "--no-music") == 0) line.choices.music = false;
        else if (std::strcmp(arg, "--report-time") == 0) line.report_time = true;
        else if (std::strcmp(arg, "--start") == 0 || std::strncmp(arg, "--start=", 8) == 0) {
            const char* value = arg[7] == '=' ? arg + 8 : (i + 1 < argc ? argv[++i] : nullptr);
            if (value == nullptr || !parse_start(value, &line.start_ms))
                line.error = "--start needs a show time in milliseconds, 0 to 245000";
        } else if (std::strcmp(arg, "--size") == 0) {
            if (i + 1 >= argc) line.error = "--size needs 1024x768 or 1280x1024";
            else if (!parse_size(argv[++i], &line.choices))
                line.error = std::string("unknown size '") + argv[i] + "' (use 1024x768 or 1280x1024)";
        } else if (std::strncmp(arg, "--size=", 7) == 0) {
            if (!parse_size(arg + 7, &line.choices))
                line.error = std::string("unknown size '") + (arg + 7) + "' (use 1024x768 or 1280x1024)";
        } else {
            line.error = std::string("unknown option '") + arg + "' (see --help)";
        }
    }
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
           "  --start MS      begin the show (pictures and music) MS milliseconds in\n"
           "  --report-time   print the show time of the last frame on exit\n"
           "  --help          this text\n"
           "  --version       the program's version\n"
           "Keys during the show: Escape ends it, Space toggles the time overlay,\n"
           "Left/Right (with Shift: 18 times faster) move the show back or on; the\n"
           "music follows when the key is released.\n";
}
