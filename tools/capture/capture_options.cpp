#include "tools/capture/capture_options.h"

#include "cli/arguments.h"
#include "cli/numbers.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

bool parse_int(const std::string& text, long low, long high, long* value) {
    return parse_whole_number(text, low, high, value);
}

bool parse_times(const std::string& list, std::vector<std::int32_t>& times, std::string* error) {
    std::size_t begin = 0;
    while (begin <= list.size()) {
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        long ms = 0;
        if (!parse_int(list.substr(begin, comma - begin), 0, INT32_MAX, &ms))
            return fail(error, "--png-at wants milliseconds like 4350,16000, not \"" + list + "\"");
        times.push_back(std::int32_t(ms));
        begin = comma + 1;
    }
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return true;
}

bool parse_size(const std::string& text, CaptureOptions& options, std::string* error) {
    const std::size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parse_int(text.substr(0, x), 1, max_output_width, &w) ||
        !parse_int(text.substr(x + 1), 1, max_output_height, &h))
        return fail(error, "--size wants WIDTHxHEIGHT like 1920x1080, at most " + std::to_string(max_output_width) +
                               "x" + std::to_string(max_output_height) + ", not \"" + text + "\"");
    options.width = int(w);
    options.height = int(h);
    return true;
}
// Notes a mistake in args for anything but a time within the show.
void read_show_time(ArgumentList& args, const char* name, const std::string& text, std::int32_t* ms) {
    long value = 0;
    if (!parse_int(text, 0, 245000, &value))
        args.fail(std::string(name) + " wants milliseconds from 0 to 245000, not \"" + text + "\"");
    *ms = std::int32_t(value);
}
}  // namespace

bool parse_capture_options(int argc, const char* const* argv, CaptureOptions& options, std::string* error) {
    bool span_given = false;
    ArgumentList args(argc, argv);
    std::string v;
    while (args.next()) {
        if (args.flag({"-h", "--help"})) {
            options.help = true;
        } else if (args.flag({"--version"})) {
            options.version = true;
        } else if (args.flag({"-q", "--quiet"})) {
            options.quiet = true;
        } else if (args.flag({"-y"})) {
            options.replace = true;
        } else if (args.flag({"-n"})) {
            options.replace = false;
        } else if (args.flag({"--overlay"})) {
            options.overlay = true;
        } else if (args.flag({"--full-warm-up"})) {
            options.full_warm_up = true;
        } else if (args.flag({"--no-audio"})) {
            options.audio = false;
        } else if (args.option({"-o", "--output"}, "a file name", &options.output)) {
        } else if (args.option({"--from"}, "milliseconds", &v)) {
            read_show_time(args, "--from", v, &options.from_ms);
            span_given = true;
        } else if (args.option({"--to"}, "milliseconds", &v)) {
            read_show_time(args, "--to", v, &options.to_ms);
            span_given = true;
        } else if (args.option({"--png-at"}, "show times in milliseconds", &v)) {
            std::string reason;
            if (!parse_times(v, options.png_at, &reason)) args.fail(reason);
        } else if (args.option({"--png-dir"}, "a folder", &options.png_dir)) {
        } else if (args.option({"--fps"}, "a frame rate", &v)) {
            std::string reason;
            if (!parse_frame_rate(v, &options.fps, &reason)) args.fail(reason);
        } else if (args.option({"--crf"}, "a quality from 0 to 51", &v)) {
            long crf = 0;
            if (!parse_int(v, 0, 51, &crf))
                args.fail("--crf wants a quality from 0 (best) to 51 (smallest), not \"" + v + "\"");
            options.crf = int(crf);
            options.crf_given = true;
        } else if (args.option({"--supersample"}, "a factor", &v)) {
            long n = 0;
            if (!parse_int(v, 1, 4, &n)) args.fail("--supersample wants 1, 2, 3 or 4, not \"" + v + "\"");
            options.supersample = int(n);
        } else if (args.option({"-j", "--jobs"}, "a number of workers", &v)) {
            long jobs = 0;
            if (!parse_int(v, 1, 64, &jobs)) args.fail("--jobs wants a whole number from 1 to 64, not \"" + v + "\"");
            options.jobs = int(jobs);
        } else if (args.option({"--size"}, "WIDTHxHEIGHT", &v)) {
            std::string reason;
            if (!parse_size(v, options, &reason)) args.fail(reason);
        } else {
            args.reject();
        }
    }
    if (args.failed()) return fail(error, args.error());
    if (options.help || options.version) return true;
    if (options.supersample == 0) options.supersample = options.output.empty() ? 1 : 2;
    if (!options.output.empty()) {
        if (!options.png_at.empty() || !options.png_dir.empty())
            return fail(error, "-o (a video) and --png-at (stills) do not go together");
        if (options.crf_given && !options.output.ends_with(".mp4"))
            return fail(error, "--crf sets the quality of H.264 in a .mp4; a .mkv is lossless");
        // The container and the size it takes belong to the command line.
        VideoContainer container{};
        std::string reason;
        if (!choose_container(options.output, options.width, options.height, &container, &reason))
            return fail(error, reason);
        if (options.from_ms >= options.to_ms)
            return fail(error, "--from must come before --to (" + std::to_string(options.from_ms) +
                                   " ms is not before " + std::to_string(options.to_ms) + " ms)");
        return true;
    }
    if (options.jobs > 0) return fail(error, "--jobs belongs to a video: give -o FILE");
    if (span_given || !options.audio) return fail(error, "--from, --to and --no-audio belong to a video: give -o FILE");
    if (options.png_at.empty()) return fail(error, "nothing to capture: give -o FILE or --png-at MS[,MS...]");
    if (options.png_dir.empty()) return fail(error, "--png-at needs --png-dir DIR");
    return true;
}

const char* capture_usage() {
    return "usage: nolvemarisca-capture -o FILE.mp4|FILE.mkv [--from MS] [--to MS] [--no-audio]\n"
           "                            [--crf N] [--jobs N] [--fps RATE] [--size WxH]\n"
           "                            [--supersample N] [--overlay] [--full-warm-up] [-y|-n] [-q]\n"
           "       nolvemarisca-capture --png-at MS[,MS...] --png-dir DIR [--fps RATE] [--size WxH]\n"
           "                            [--supersample N] [--overlay] [--full-warm-up] [-y|-n] [-q]\n"
           "\n"
           "Draws the show offscreen, without a window or a sound card, on a frame clock\n"
           "that advances exactly 1/RATE s per frame (frame n at n*1000/RATE ms, whole ms).\n"
           "The result does not depend on the speed of the machine.\n"
           "\n"
           "Video: every frame with a show time in [MS from, MS to) goes to ffmpeg (found\n"
           "on PATH) with the song as the sound card would play it, rendered by the same\n"
           "block filler; frame n carries audio frames n*44100/RATE to (n+1)*44100/RATE, so\n"
           "sound and picture are exactly as long. Frames before --from are not written\n"
           "but still run, so every scene is in the state the show has there.\n"
           "  -o FILE          .mp4: H.264 (yuv420p, even sizes only) + AAC;\n"
           "                   .mkv: lossless FFV1 + FLAC.\n"
           "  --from MS        first show millisecond, default 0\n"
           "  --to MS          end of the span (not included), default 245000, the end\n"
           "  --no-audio       no sound track (the show as with music off)\n"
           "  --crf N          .mp4 only: H.264 quality, 0 (best) to 51 (smallest), default 18\n"
           "  -j, --jobs N     N worker processes, each drawing pieces of the span with\n"
           "                   its share of the renderer's threads; the pieces and the\n"
           "                   sound are joined without encoding again, so the video is\n"
           "                   the one a single process makes. Default: the CPUs it may\n"
           "                   use (affinity, CPU quota) - 1, at most one per 10 s of\n"
           "                   show (1 draws it all in one).\n"
           "\n"
           "Stills: DIR/frame-MS.png of the first frame at or after each MS asked for.\n"
           "  --png-at MS[,MS...]  show times in milliseconds (0 to 245000)\n"
           "  --png-dir DIR        existing folder the stills are written to\n"
           "\n"
           "Both:\n"
           "  --fps RATE       frames a second, default 60: whole (25), exact (30000/1001)\n"
           "                   or a decimal (12.5; 23.976, 29.97 and 59.94 are N*1000/1001)\n"
           "  -y               replace an existing FILE or still (the default)\n"
           "  -n               refuse to: an existing FILE or still is an error\n"
           "  --size WxH       frame size, default 1024x768, at most 7680x4320; the 4:3\n"
           "                   picture is as large as fits, centred on black as the\n"
           "                   fullscreen show puts it (1920x1080: 1440x1080 in the middle);\n"
           "                   in a picture taller than 1024 lines, line widths and point\n"
           "                   sizes grow with its height over 768, so it looks like the\n"
           "                   show scaled up\n"
           "  --supersample N  draw each frame at N times its size (1 to 4), line widths\n"
           "                   and point sizes too, and average each N x N block: smooth\n"
           "                   edges; default 2 for a video, 1 for stills. The drawing\n"
           "                   takes about N*N times as long\n"
           "  --overlay        draw the debug overlay (show time; order and row with sound)\n"
           "  --full-warm-up   draw every frame before the first one wanted in full; by\n"
           "                   default those frames only step what scenes carry from\n"
           "                   frame to frame (the same pictures, much sooner)\n"
           "  -q, --quiet      no progress lines and no font line, only errors\n"
           "  -h, --help       this text\n"
           "  --version        the program's version and the font files it draws with\n"
           "A value can also follow its option after '=' (--fps=30).\n"
           "\n"
           "The video is written under a hidden name beside FILE (.FILE.nolv-PID-XXXXXX)\n"
           "and named FILE when complete; a capture killed outright (SIGKILL) takes its\n"
           "workers and ffmpeg with it and leaves that file (and .FILE.nolv-PID-pieces-*),\n"
           "which the next capture of the same FILE removes.\n"
           "\n"
           "Progress goes to stderr. Any failure (ffmpeg missing or failing, an unwritable\n"
           "FILE, a full disk, SIGINT, SIGTERM or SIGHUP) ends with a one-line message and\n"
           "exit status 1; an incomplete FILE is removed. A command line it does not\n"
           "understand (an unknown option, a FILE that is not .mp4 or .mkv, an odd size\n"
           "for .mp4): status 2.\n";
}
