#include "tools/xmrender/render_options.h"

#include "cli/arguments.h"

#include <cmath>
#include <cstdlib>

const char* const xmrender_usage =
    "usage: xmrender INPUT.xm -o OUTPUT.wav [--seconds S] [--rows]\n"
    "       xmrender --embedded -o OUTPUT.wav [--seconds S] [--rows]\n"
    "\n"
    "Renders an XM module with the show's player to a 44100 Hz 16-bit stereo WAV file.\n"
    "Without --seconds the render stops when the song comes back to an order position\n"
    "it has already played (at most 20 minutes).\n"
    "\n"
    "  -o, --output FILE  the WAV file to write\n"
    "  --embedded         render the song built into the program\n"
    "  --seconds S        render exactly S seconds, repeats included\n"
    "  --rows             print \"order row\" on stdout at the start of every row\n"
    "  -q, --quiet        no progress line, only errors\n"
    "  -h, --help         this text\n"
    "  --version          the program's version\n"
    "A value can also follow its option after '=' (--seconds=30); -- ends the options.\n"
    "Exit status: 0 when the WAV is written, 1 when the module cannot be read or the\n"
    "file cannot be written, 2 for a command line it does not understand.\n";

namespace {

bool parse_seconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

std::optional<RenderOptions> parse_render_options(const std::vector<std::string>& list, std::string& error) {
    RenderOptions o;
    ArgumentList args(list);
    std::string value;
    while (args.next()) {
        if (args.flag({"-h", "--help"})) {
            o.help = true;
        } else if (args.flag({"--version"})) {
            o.version = true;
        } else if (args.flag({"-q", "--quiet"})) {
            o.quiet = true;
        } else if (args.option({"-o", "--output"}, "a file name", &o.output)) {
        } else if (args.option({"--seconds"}, "a number of seconds", &value)) {
            double s = 0;
            if (!parse_seconds(value, s)) args.fail("--seconds needs a number of seconds, 0 or more");
            o.seconds = s;
        } else if (args.flag({"--rows"})) {
            o.rows = true;
        } else if (args.flag({"--embedded"})) {
            o.embedded = true;
        } else if (!args.operand()) {
            args.reject();
        } else if (o.input.empty()) {
            o.input = args.current();
        } else {
            args.fail("more than one input file: " + o.input + " and " + args.current());
        }
    }
    if (args.failed()) return error = args.error(), std::nullopt;
    if (o.help || o.version) return o;
    if (o.embedded && !o.input.empty()) return error = "give either an input file or --embedded, not both", std::nullopt;
    if (!o.embedded && o.input.empty()) return error = "no input file (or --embedded) given", std::nullopt;
    if (o.output.empty()) return error = "no output file given (-o OUTPUT.wav)", std::nullopt;
    return o;
}
