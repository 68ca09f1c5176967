#include "tools/xmrender/render_options.h"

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
    "  -h, --help         this text\n";

namespace {

bool parse_seconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

std::optional<RenderOptions> parse_render_options(const std::vector<std::string>& args, std::string& error) {
    RenderOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "-h" || a == "--help") {
            o.help = true;
            return o;
        } else if (a == "-o" || a == "--output") {
            if (!has_value) return error = a + " needs a file name", std::nullopt;
            o.output = args[++i];
        } else if (a == "--seconds") {
            double s = 0;
            if (!has_value || !parse_seconds(args[i + 1], s))
                return error = "--seconds needs a number of seconds, 0 or more", std::nullopt;
            o.seconds = s;
            ++i;
        } else if (a == "--rows") {
            o.rows = true;
        } else if (a == "--embedded") {
            o.embedded = true;
        } else if (!a.empty() && a[0] == '-') {
            return error = "unknown option " + a, std::nullopt;
        } else if (o.input.empty()) {
            o.input = a;
        } else {
            return error = "more than one input file: " + o.input + " and " + a, std::nullopt;
        }
    }
    if (o.embedded && !o.input.empty()) return error = "give either an input file or --embedded, not both", std::nullopt;
    if (!o.embedded && o.input.empty()) return error = "no input file (or --embedded) given", std::nullopt;
    if (o.output.empty()) return error = "no output file given (-o OUTPUT.wav)", std::nullopt;
    return o;
}
