#include "tools/capture/frame_loop.h"

#include <cstdio>

#include "platform/offscreen_gl.h"
#include "shell/show.h"
#include "shell/timeline.h"

std::int32_t frame_time_ms(std::int64_t frame, int fps) {
    return static_cast<std::int32_t>(double(frame) * 1000.0 / fps);
}

std::int32_t last_frame_time_ms(int fps) {
    std::int64_t frame = std::int64_t(LAST_SHOW_MILLISECOND) * fps / 1000;
    while (frame_time_ms(frame, fps) <= LAST_SHOW_MILLISECOND) ++frame;
    return frame_time_ms(frame, fps);
}

namespace {
bool start_up(OffscreenGL& gl, std::string* error) {
    if (!show_create_resources(gl.width(), gl.height(), error)) return false;
    show_draw_waiting_frame(gl.width(), gl.height());
    show_init_scenes();
    return true;
}

// Draws frames until the sink is done or the show is over; true unless the
// sink failed.
bool draw_frames(OffscreenGL& gl, const FrameLoopSettings& settings, FrameSink& sink,
                 std::string* error) {
    OverlayInfo overlay;
    overlay.visible = settings.overlay;
    std::vector<std::uint8_t> rgba;
    const std::int64_t progress_every = std::int64_t(settings.fps) * 10;
    for (std::int64_t frame = 0; !sink.finished(); ++frame) {
        const std::int32_t t = frame_time_ms(frame, settings.fps);
        show_draw_frame(t, gl.width(), gl.height(), overlay);
        if (sink.wants(t)) {
            gl.read_pixels(rgba);
            if (!sink.take(t, frame, rgba, gl.width(), gl.height(), error)) return false;
        }
        if (settings.progress && frame % progress_every == 0)
            std::fprintf(stderr, "capture: frame %lld, show time %d ms\n",
                         static_cast<long long>(frame), int(t));
        if (t > LAST_SHOW_MILLISECOND) break;
    }
    return true;
}
}  // namespace

bool run_frame_loop(OffscreenGL& gl, const FrameLoopSettings& settings, FrameSink& sink,
                    std::string* error) {
    if (!start_up(gl, error)) return false;
    const bool drawn = draw_frames(gl, settings, sink, error);
    show_release();
    if (drawn && !sink.finished()) {
        if (error) *error = "the show ended before every frame asked for was reached";
        return false;
    }
    return drawn;
}
