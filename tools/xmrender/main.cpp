// xmrender: renders an XM module (a file, or the song built into the
// program) with the show's own player to a WAV file.
#include "cli/console.h"
#include "music/show_streams.h"
#include "music/xm_loader.h"
#include "resources/embedded_resources.h"
#include "tools/xmrender/render_options.h"
#include "tools/xmrender/song_render.h"
#include "tools/xmrender/wav_writer.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A progress line on stderr, rewritten about once a second once the render
// has taken more than two seconds.
class Progress {
public:
    void update(std::int64_t frames) {
        const auto now = std::chrono::steady_clock::now();
        if (now - start_ < std::chrono::seconds(2) || now - last_ < std::chrono::seconds(1)) return;
        last_ = now;
        shown_ = true;
        print_progress("\rxmrender: %.1f s of sound rendered", static_cast<double>(frames) / render_rate);
        std::fflush(stderr);
    }
    void finish(std::int64_t frames) {
        if (shown_)
            print_progress("\rxmrender: %.1f s of sound rendered\n", static_cast<double>(frames) / render_rate);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
    bool shown_ = false;
};

XmSong* load_song(const RenderOptions& o, std::string& source) {
    if (o.embedded) {
        source = "the embedded song";
        if (!find_embedded_resource("XM", 101)) {
            std::fprintf(stderr, "xmrender: no song is embedded in this build (resource XM 101 is missing)\n");
            return nullptr;
        }
        install_resource_stream();
        XmSong* song = xm_load("XM");
        if (!song) std::fprintf(stderr, "xmrender: %s: %s\n", source.c_str(), xm_last_error());
        return song;
    }
    source = o.input;
    if (std::FILE* f = std::fopen(o.input.c_str(), "rb")) {
        std::fclose(f);
    } else {
        std::fprintf(stderr, "xmrender: %s: %s\n", source.c_str(), std::strerror(errno));
        return nullptr;
    }
    install_file_stream();
    XmSong* song = xm_load(o.input.c_str());
    if (!song) std::fprintf(stderr, "xmrender: %s: %s\n", source.c_str(), xm_last_error());
    return song;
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
    set_quiet(options->quiet);
    std::string source;
    XmSong* song = load_song(*options, source);
    if (!song) return exit_failure;

    WavWriter wav;
    if (!wav.open(options->output, render_rate)) {
        std::fprintf(stderr, "xmrender: %s: cannot write the file\n", options->output.c_str());
        xm_free(song);
        return exit_failure;
    }
    RenderLimits limits;
    if (options->seconds) limits.frames = std::llround(*options->seconds * render_rate);
    Progress progress;
    RenderCallbacks callbacks;
    callbacks.frames = [&](const std::int16_t* frames, std::int32_t count) { return wav.write(frames, count); };
    if (options->rows) callbacks.row_start = [](int order, int row) { std::printf("%d %d\n", order, row); };
    std::int64_t rendered = 0;
    callbacks.progress = [&](std::int64_t frames) {
        rendered = frames;
        progress.update(frames);
    };
    const RenderEnd end = render_song(*song, limits, callbacks);
    progress.finish(rendered);
    xm_free(song);
    const bool written = wav.close() && end != RenderEnd::write_failed;
    if (!written) {
        std::fprintf(stderr, "xmrender: %s: cannot write the file\n", options->output.c_str());
        return exit_failure;
    }
    if (end == RenderEnd::cap_reached)
        std::fprintf(stderr, "xmrender: %s does not repeat within 20 minutes; stopped there\n", source.c_str());
    return exit_success;
}
