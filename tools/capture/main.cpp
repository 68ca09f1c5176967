// nolvemarisca-capture: the show drawn offscreen on a virtual frame clock,
// chosen frames written as PNG stills.
#include <cstdio>
#include <string>

#include "platform/font_source.h"
#include "platform/offscreen_gl.h"
#include "tools/capture/capture_options.h"
#include "tools/capture/frame_loop.h"
#include "tools/capture/still_writer.h"

namespace {
int fail(const std::string& what) {
    std::fprintf(stderr, "nolvemarisca-capture: %s\n", what.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    CaptureOptions options;
    std::string error;
    if (!parse_capture_options(argc, argv, options, &error))
        return fail(error + "\n" + capture_usage());
    if (options.help) {
        std::fputs(capture_usage(), stdout);
        return 0;
    }
    if (!check_output_dir(options.png_dir, &error)) return fail(error);
    const std::int32_t last = last_frame_time_ms(options.fps);
    if (options.png_at.back() > last)
        return fail("no frame at or after " + std::to_string(options.png_at.back()) +
                    " ms: at " + std::to_string(options.fps) + " fps the show's last frame is at " +
                    std::to_string(last) + " ms");

    std::fprintf(stderr, "%s\n", describe_show_fonts().c_str());
    OffscreenGL gl;
    if (!gl.create(options.width, options.height, &error)) return fail(error);
    StillWriter stills(options.png_at, options.png_dir);
    FrameLoopSettings settings;
    settings.fps = options.fps;
    settings.overlay = options.overlay;
    if (!run_frame_loop(gl, settings, stills, &error)) return fail(error);
    return 0;
}
