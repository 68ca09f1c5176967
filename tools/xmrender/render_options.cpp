/*
 * Turns the command line into a RenderOptions in two stages. The loop in parse_render_options
 * takes each argument by itself and leaves mistakes in the ArgumentList; after it come the checks
 * on combinations, and last the defaults that depend on several options. An empty output or
 * profile means "not given" until those defaults are filled in, so the order of the stages
 * matters. With several inputs the result is only a template, from which options_for_input makes
 * the options of one file.
 */
#include "tools/xmrender/render_options.h"

#include "cli/arguments.h"
#include "cli/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

// The limits stated here for --seconds and --rate are checked separately in parse_render_options,
// and its error messages repeat them; a change to one has to be made in all three places.
const char* const xmrender_usage =
    "usage: xmrender INPUT.xm [-o OUTPUT.wav] [--seconds S | --loops N] [--rate HZ]\n"
    "                [--interpolation M] [--start-order N] [--profile tracker|show]\n"
    "                [--rows] [-n|-y] [-q]\n"
    "       xmrender INPUT.xm INPUT.xm... [options]\n"
    "       xmrender --embedded [-o OUTPUT.wav] [options]\n"
    "       xmrender --info INPUT.xm... | --info --embedded\n"
    "\n"
    "Renders an XM module with the show's player to a 16-bit stereo WAV file (44100 Hz\n"
    "unless --rate says otherwise). Without --seconds the render stops when the song\n"
    "comes back to an order position it has already played (at most 20 minutes).\n"
    "Several inputs are rendered one after the other, each to INPUT.xm.wav beside\n"
    "it; one that fails does not stop the others.\n"
    "\n"
    "  -o, --output FILE  the WAV file to write (one input only); \"-\" streams it to\n"
    "                     stdout, as any pipe or device is streamed, its sizes left\n"
    "                     open; default INPUT.xm.wav beside the input\n"
    "                     (nolvemarisca.wav here for --embedded)\n"
    "  -y, --force        replace an existing WAV (the default)\n"
    "  -n, --no-clobber   refuse to: an existing WAV is an error\n"
    "  --embedded         render the song built into the program\n"
    "  --seconds S        render exactly S seconds (up to 86400), repeats included\n"
    "  --loops N          after the first pass, play the song's loop N more times\n"
    "  --start-order N    begin at order position N (0 is the song's start)\n"
    "  --rate HZ          output rate, 8000 to 192000 (default 44100)\n"
    "  --interpolation M  how samples are read between their frames: none (or\n"
    "                     nearest), linear (the default, as the show plays), cubic\n"
    "                     (or spline: a 4-point spline) or sinc (8-tap windowed sinc)\n"
    "  --profile P        tracker: play the module as FastTracker 2 does (the\n"
    "                     default for a file); show: as the show plays its own\n"
    "                     song (the default for --embedded)\n"
    "  --rows             print \"order row\" on stdout at the start of every row\n"
    "  --info             print what the module holds and how long it plays; no WAV\n"
    "  -q, --quiet        no progress line, only errors\n"
    "  -h, --help         this text\n"
    "  --version          the program's version\n"
    "A value can also follow its option after '=' (--seconds=30); short options\n"
    "bundle (-qo -); -- ends the options.\n"
    "A WAV is written under a hidden name beside it (.NAME.nolv-PID-XXXXXX) and named\n"
    "when complete; a render that is killed leaves that file, which the next render\n"
    "of the same output removes.\n"
    "Exit status: 0 when every WAV is written, 1 when a module cannot be read or a\n"
    "file cannot be written (or SIGINT, SIGTERM or SIGHUP stopped the render), 2 for\n"
    "a command line it does not understand.\n";

namespace {

// A day: far past any song, and its frames fit every counter at any rate.
constexpr double most_seconds = 86400;

// A number above the limit is still left in seconds, so only the returned value tells whether it
// counts: 86400 passes, 86400.5 does not.
bool parse_seconds(const std::string& text, double& seconds) {
    return parse_decimal_number(text, &seconds) && seconds <= most_seconds;
}

bool parse_whole(const std::string& text, long low, long high, long& value) {
    return parse_whole_number(text, low, high, &value);
}

// Names match exactly, case included. An unknown one leaves mode as it was.
bool parse_interpolation(const std::string& text, Interpolation& mode) {
    const struct {
        const char* name;
        Interpolation mode;
    } names[] = {{"none", Interpolation::none},
                 {"linear", Interpolation::linear},
                 {"cubic", Interpolation::cubic},
                 {"sinc", Interpolation::sinc},
                 // xmp's names for two of them
                 {"nearest", Interpolation::none},
                 {"spline", Interpolation::cubic}};
    for (const auto& n : names)
        if (text == n.name) return mode = n.mode, true;
    return false;
}

}  // namespace

std::string default_output_name(const RenderOptions& options) {
    return options.embedded ? "nolvemarisca.wav" : options.input + ".wav";
}

// Works on a copy, so the same options can serve input after input. The input has to be set before
// the output, since default_output_name reads it: "a.xm" gives "a.xm.wav". For --info the output
// stays empty.
RenderOptions options_for_input(const RenderOptions& options, const std::string& input) {
    RenderOptions one = options;
    one.input = input;
    if (options.output.empty() && !options.info) one.output = default_output_name(one);
    return one;
}

// A bad value does not end the loop: args.fail notes it, and whatever was stored in o is dropped
// when args.failed() is asked after the loop.
std::optional<RenderOptions> parse_render_options(const std::vector<std::string>& list, std::string& error) {
    RenderOptions o;
    ArgumentList args(list);
    std::string value;
    bool loops_given = false;
    while (args.next()) {
        if (args.flag({"-h", "--help"})) {
            o.help = true;
        } else if (args.flag({"--version"})) {
            o.version = true;
        } else if (args.flag({"-q", "--quiet"})) {
            o.quiet = true;
        } else if (args.flag({"-y", "--force"})) {
            // This and -n set the same field, so the later of the two on the command line wins.
            o.replace = true;
        } else if (args.flag({"-n", "--no-clobber"})) {
            o.replace = false;
        } else if (args.option({"-o", "--output"}, "a file name", &o.output)) {
            // An empty name has to be refused here, because the checks after the loop take an
            // empty output as "no -o given".
            if (o.output.empty()) args.fail("-o needs a file name (or - for stdout)");
        } else if (args.option({"--seconds"}, "a number of seconds", &value)) {
            double s = 0;
            if (!parse_seconds(value, s))
                args.fail("--seconds needs a number of seconds from 0 to 86400, not \"" + value + "\"");
            // Setting the optional is what marks a fixed length, so --seconds 0 is still different
            // from leaving the option out.
            o.seconds = s;
        } else if (args.option({"--rate"}, "a rate in Hz", &value)) {
            long rate = 0;
            if (!parse_whole(value, 8000, 192000, rate))
                args.fail("--rate needs a whole number of Hz from 8000 to 192000, not \"" + value + "\"");
            // The range check keeps the value at or below 192000, so the cast loses nothing.
            o.rate = static_cast<std::int32_t>(rate);
        } else if (args.option({"--interpolation"}, "none, linear, cubic or sinc", &value)) {
            if (!parse_interpolation(value, o.interpolation))
                args.fail("--interpolation needs none, linear, cubic or sinc, not \"" + value + "\"");
        } else if (args.option({"--start-order"}, "an order position", &value)) {
            long order = 0;
            if (!parse_whole(value, 0, 255, order))
                args.fail("--start-order needs an order position from 0 to 255, not \"" + value + "\"");
            // Only the range is checked, as the song and its length are not known at this point.
            o.start_order = static_cast<int>(order);
        } else if (args.option({"--loops"}, "a count", &value)) {
            long loops = 0;
            if (!parse_whole(value, 0, 1000, loops))
                args.fail("--loops needs a count from 0 to 1000, not \"" + value + "\"");
            o.loops = static_cast<int>(loops);
            // Needed because --loops 0 leaves o.loops at its default; without the flag, --seconds
            // 5 --loops 0 would look like --seconds alone.
            loops_given = true;
        } else if (args.option({"--profile"}, "a profile", &value)) {
            // The empty string is refused too, so an empty profile after the loop can only mean
            // that the option was not used.
            if (value != "tracker" && value != "show") args.fail("--profile is tracker or show, not \"" + value + "\"");
            o.profile = value;
        } else if (args.flag({"--rows"})) {
            o.rows = true;
        } else if (args.flag({"--info"})) {
            o.info = true;
        } else if (args.flag({"--embedded"})) {
            o.embedded = true;
        } else if (!args.operand()) {
            // Reached when the argument matched none of the options above and is not an operand
            // either.
            args.reject();
        } else {
            o.inputs.push_back(args.current());
        }
    }
    // Comes before the test for help and version, so a mistake on the command line is reported
    // even beside --help. The comma expression sets error and then yields the empty optional; the
    // returns below do the same.
    if (args.failed()) return error = args.error(), std::nullopt;
    // Returns before the checks on inputs, since --help or --version alone names no input and
    // would fail them. The defaults at the end are not filled in for such a result.
    if (o.help || o.version) return o;
    if (o.embedded && !o.inputs.empty())
        return error = "give either an input file or --embedded, not both", std::nullopt;
    if (!o.embedded && o.inputs.empty()) return error = "no input file (or --embedded) given", std::nullopt;
    // One name cannot serve several files. This reads output as the user gave it, so it must stay
    // above the line that fills in the default.
    if (o.inputs.size() > 1 && !o.output.empty())
        return error = "-o names the WAV of one input; without it each input gets INPUT.xm.wav", std::nullopt;
    // With several inputs this stays empty, and options_for_input sets it for each.
    if (o.inputs.size() == 1) o.input = o.inputs[0];
    // Tests whether --seconds was given, not its value, so 0 conflicts with --loops as well.
    if (o.seconds && loops_given) return error = "--seconds and --loops do not go together", std::nullopt;
    if (o.rows && o.output == "-") return error = "--rows prints on stdout, where -o - writes the WAV", std::nullopt;
    if (o.info && (!o.output.empty() || o.rows))
        return error = "--info writes no WAV: -o and --rows do not go with it", std::nullopt;
    // Placed after the checks that take a non-empty output as a given -o: earlier, a plain --rows
    // or --info would be judged with a name nobody typed. With several inputs the output stays
    // empty, which is how options_for_input knows to name each WAV itself.
    if (o.output.empty() && !o.info && o.inputs.size() <= 1) o.output = default_output_name(o);
    if (o.profile.empty()) o.profile = o.embedded ? "show" : "tracker";
    return o;
}
