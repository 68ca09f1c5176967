// xmrender: renders an XM module (a file, or the song built into the
// program) with the show's own player to a WAV file, or describes it.
#include "cli/console.h"
#include "cli/interruption.h"
#include "cli/temporary_file.h"
#include "resources/embedded_resources.h"
#include "tools/xmrender/module_info.h"
#include "tools/xmrender/render_options.h"
#include "tools/xmrender/song_render.h"
#include "tools/xmrender/wav_writer.h"

#include <nolv/xm.hpp>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// A progress line on stderr, rewritten about once a second once the render
// has taken more than two seconds.
class Progress {
public:
    Progress(std::int32_t rate, Console console) : rate_(rate), console_(console) {}
    void update(std::int64_t frames) {
        const auto now = std::chrono::steady_clock::now();
        if (now - start_ < std::chrono::seconds(2) || now - last_ < std::chrono::seconds(1)) return;
        last_ = now;
        shown_ = true;
        console_.progress("\rxmrender: %.1f s of sound rendered", static_cast<double>(frames) / rate_);
        std::fflush(stderr);
    }
    void finish(std::int64_t frames) {
        if (shown_) console_.progress("\rxmrender: %.1f s of sound rendered\n", static_cast<double>(frames) / rate_);
    }

private:
    std::int32_t rate_;
    Console console_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
    bool shown_ = false;
};

std::optional<nolv::xm::Song> load_song(const RenderOptions& o, std::string& source) {
    std::string error, warning;
    std::optional<nolv::xm::Song> song;
    if (o.embedded) {
        source = "the embedded song";
        const auto resource = find_embedded_resource("XM", 101);
        if (!resource) {
            std::fprintf(stderr, "xmrender: no song is embedded in this build (resource XM 101 is missing)\n");
            return std::nullopt;
        }
        song = nolv::xm::Song::load_memory(resource->data, resource->size, &error, &warning);
    } else {
        source = o.input;
        song = nolv::xm::Song::load_file(o.input, &error, &warning);
    }
    if (!song)
        // A file's reason names it ("PATH: REASON"); the embedded song's does not.
        std::fprintf(stderr, "xmrender: %s%s\n", o.embedded ? (source + ": ").c_str() : "", error.c_str());
    else if (!warning.empty())
        std::fprintf(stderr, "xmrender: %s: warning: %s\n", source.c_str(), warning.c_str());
    return song;
}

// The module's bytes as stored (the file, or the embedded resource).
std::vector<std::uint8_t> module_bytes(const RenderOptions& o) {
    if (o.embedded) {
        const auto resource = find_embedded_resource("XM", 101);
        return std::vector<std::uint8_t>(resource->data, resource->data + resource->size);
    }
    std::ifstream file(o.input, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

RenderLimits limits_of(const RenderOptions& o) {
    RenderLimits limits;
    if (o.seconds) limits.frames = std::llround(*o.seconds * o.rate);
    limits.loops = o.loops;
    limits.start_order = o.start_order;
    limits.rate = o.rate;
    limits.interpolation = o.interpolation;
    limits.profile = o.profile == "show" ? nolv::xm::Profile::show : nolv::xm::Profile::tracker;
    return limits;
}

// Plays the song silently to its repeat and prints what it holds.
int print_info(const RenderOptions& o, const nolv::xm::Song& song, const std::string& source) {
    PlayedLength length;
    length.rate = o.rate;
    RenderCallbacks callbacks;
    callbacks.progress = [&](std::int64_t frames) { length.frames = frames; };
    callbacks.repeats = [&](int order) { length.loop_order = order; };
    RenderLimits limits = limits_of(o);
    limits.frames = -1;
    limits.loops = 0;
    render_song(song, limits, callbacks);
    const std::vector<std::uint8_t> bytes = module_bytes(o);
    print_module_info(stdout, o.embedded ? source : o.input, bytes.size(), song.info(),
                      read_module_texts(bytes.data(), bytes.size()), length);
    return std::fflush(stdout) == 0 ? exit_success : report_failure("xmrender", "cannot write the information");
}

// The longest a render can be: the length asked for, or render_song's cap
// of 20 minutes a pass.
std::uint64_t most_frames(const RenderLimits& limits) {
    if (limits.frames >= 0) return std::uint64_t(limits.frames);
    return std::uint64_t{20} * 60 * std::uint64_t(limits.rate) * std::uint64_t(limits.loops + 1);
}

// A file -n keeps: anything but a pipe or device, which is not replaced
// but written to.
bool existing_file(const std::string& path) {
    struct stat info {};
    return path != "-" && lstat(path.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) &&
           (stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode));
}

int render_wav(const RenderOptions& o, const nolv::xm::Song& song, const std::string& source) {
    const std::string target = o.output == "-" ? "standard output" : o.output;
    const RenderLimits limits = limits_of(o);
    const Console console(o.quiet);
    if (!o.replace && existing_file(o.output))
        return report_failure("xmrender", o.output + " already exists (-y replaces it)");
    if (o.output != "-")
        for (const std::string& name : remove_leftover_files(link_target(o.output)))
            console.progress("xmrender: removed %s, left by a render that was killed\n", name.c_str());
    WavWriter wav;
    wav.set_replace(o.replace);
    if (!wav.open(o.output, o.rate, most_frames(limits)))
        return report_failure("xmrender", target + ": cannot write the file: " + wav.error());
    Progress progress(o.rate, console);
    RenderCallbacks callbacks;
    callbacks.frames = [&](const std::int16_t* frames, std::int32_t count) {
        return !interrupted() && wav.write(frames, count);
    };
    if (o.rows) callbacks.row_start = [](int order, int row) { std::printf("%d %d\n", order, row); };
    std::int64_t rendered = 0;
    callbacks.progress = [&](std::int64_t frames) {
        rendered = frames;
        progress.update(frames);
    };
    const RenderEnd end = render_song(song, limits, callbacks);
    progress.finish(rendered);
    if (end == RenderEnd::write_failed) wav.discard();
    if (interrupted()) {
        const std::string what = o.output == "-" ? "" : " (" + target + " not written)";
        return report_failure("xmrender", "interrupted" + what);
    }
    if (end == RenderEnd::write_failed || !wav.close())
        return report_failure("xmrender", target + ": cannot write the file: " + wav.error());
    if (end == RenderEnd::cap_reached)
        std::fprintf(stderr, "xmrender: %s does not repeat within 20 minutes; stopped there\n", source.c_str());
    return exit_success;
}

// Loads the module and writes its WAV, or its description.
int render_one(const RenderOptions& o) {
    std::string source;
    const std::optional<nolv::xm::Song> song = load_song(o, source);
    if (!song) return exit_failure;
    const int orders = song->info().orders;
    if (o.start_order >= orders)
        return report_failure("xmrender", source + " has " + std::to_string(orders) +
                                              " order positions; --start-order " + std::to_string(o.start_order) +
                                              " is past its end");
    return o.info ? print_info(o, *song, source) : render_wav(o, *song, source);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parse_render_options(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return report_usage_error("xmrender", error);
    if (options->help) {
        std::fputs(xmrender_usage, stdout);
        return exit_success;
    }
    if (options->version) {
        print_version("xmrender");
        return exit_success;
    }
    // Ctrl-C stops the render at the next stretch; the partial file goes.
    catch_interruptions();
    if (options->embedded) return render_one(*options);
    // Each input on its own: one that fails does not stop the others, a
    // signal does, and is told once: by the render it stopped, or here when
    // it came between two renders.
    int status = exit_success;
    for (const std::string& input : options->inputs) {
        if (interrupted()) return report_failure("xmrender", "interrupted before " + input);
        if (render_one(options_for_input(*options, input)) == exit_success) continue;
        if (interrupted()) return exit_failure;
        status = exit_failure;
    }
    return status;
}
