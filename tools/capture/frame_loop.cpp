#include "tools/capture/frame_loop.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "cli/console.h"
#include "platform/offscreen_gl.h"
#include "shell/show.h"
#include "shell/timeline.h"
#include "tools/capture/capture_music.h"
#include "cli/interruption.h"
#include "tools/capture/pixel_pack_ring.h"
#include "tools/capture/usable_cpus.h"
#include "tools/capture/warm_up_plan.h"
#include "toolkit/parallel_range.h"

std::int32_t last_frame_time_ms(FrameRate fps) {
    return frame_time_ms(first_frame_at(LAST_SHOW_MILLISECOND + 1, fps), fps);
}

namespace {
// Frames read back but not yet handed over. Three buffers: the map of a
// frame comes two frames after its read.
constexpr int read_back_depth = 3;

// The steps are short: beyond a few threads the helpers mostly wait.
int warm_up_threads(int asked) {
    if (asked > 0) return asked;
    return std::clamp(usable_cpus(), 1, 8);
}

bool start_up(OffscreenGL& gl, Show& show, std::string* error) {
    if (!show.create_resources(gl.width(), gl.height(), error)) return false;
    show.draw_waiting_frame(gl.width(), gl.height());
    show.init_scenes();
    return true;
}

class FrameLoop {
public:
    FrameLoop(OffscreenGL& gl, Show& show, const FrameLoopSettings& settings, FrameSink& sink)
        : gl_(gl), show_(show), settings_(settings), sink_(sink) {
        overlay_.visible = settings.overlay;
        overlay_.music = settings.music != nullptr;
        ring_.create(gl.width(), gl.height(), read_back_depth);
    }

    // Draws frames until the sink is done or the show is over; true unless
    // the sink failed.
    bool run(std::string* error) {
        const std::int64_t progress_every = frames_in_seconds(settings_.fps, 10);
        for (std::int64_t frame = 0; !sink_.finished(); ++frame) {
            if (interrupted()) {
                if (error) *error = "interrupted at " + sink_.position(frame);
                return false;
            }
            const std::int32_t t = frame_time_ms(frame, settings_.fps);
            follow_music(frame);
            draw(frame, t);
            if (sink_.claim(frame, t)) {
                if (ring_.full() && !hand_over_oldest(error)) return false;
                ring_.read(frame, t);
            }
            // A read started two frames ago has long finished: map it now.
            while (!ring_.empty() && ring_.oldest().frame + (read_back_depth - 1) <= frame)
                if (!hand_over_oldest(error)) return false;
            forget_unwanted_audio(frame);
            if (settings_.progress && frame % progress_every == 0)
                settings_.console.progress("capture: frame %lld, show time %d ms\n", static_cast<long long>(frame),
                                           int(t));
            if (t > LAST_SHOW_MILLISECOND) break;
        }
        while (!ring_.empty())
            if (!hand_over_oldest(error)) return false;
        return true;
    }

private:
    void draw(std::int64_t frame, std::int32_t t) {
        const std::int64_t wanted = sink_.next_wanted(frame);
        if (wanted == frame) {
            show_.draw_frame(t, gl_.width(), gl_.height(), overlay_);
        } else if (settings_.fast_warm_up) {
            if (wanted != plan_.target()) plan_.aim_at(wanted, settings_.fps);
            show_.warm_up_frame(t, gl_.width(), gl_.height(), overlay_, plan_.drawn_in(frame), plan_.unseen_in(frame));
        } else {
            show_.draw_frame(t, gl_.width(), gl_.height(), overlay_);
            glFlush();  // frames nobody reads must not pile up in the renderer
        }
    }

    // The audio up to the end of this frame is rendered; the overlay shows
    // the position heard at its start, as the device would play it.
    void follow_music(std::int64_t frame) {
        CaptureMusic* music = settings_.music;
        if (music == nullptr) return;
        const std::int64_t start = audio_frame_at(frame, settings_.fps);
        music->pull_until(start + 1);
        music->position_at(start, &overlay_.order, &overlay_.row);
        music->pull_until(audio_frame_at(frame + 1, settings_.fps));
    }

    void forget_unwanted_audio(std::int64_t frame) {
        if (settings_.music == nullptr) return;
        const std::int64_t keep_from = ring_.empty() ? frame + 1 : ring_.oldest().frame;
        settings_.music->forget_before(audio_frame_at(keep_from, settings_.fps));
    }

    bool hand_over_oldest(std::string* error) {
        const PixelPackRing::Frame f = ring_.oldest();
        const std::uint8_t* rgba = ring_.map_oldest();
        bool ok = rgba != nullptr;
        if (!ok && error) *error = "cannot map the pixels read back from the GL";
        if (ok) ok = sink_.take(f.frame, f.t, rgba, gl_.width(), gl_.height(), error);
        ring_.release_oldest();
        return ok;
    }

    OffscreenGL& gl_;
    Show& show_;
    const FrameLoopSettings& settings_;
    FrameSink& sink_;
    OverlayInfo overlay_;
    PixelPackRing ring_;
    WarmUpPlan plan_;
};
}  // namespace

bool run_frame_loop(OffscreenGL& gl, const FrameLoopSettings& settings, FrameSink& sink, std::string* error) {
    // A signal during the start-up so far: the scenes need not be built.
    if (interrupted()) {
        if (error) *error = "interrupted at " + sink.position(0);
        return false;
    }
    Show show;
    show.set_pixel_scale(settings.pixel_scale);
    if (!start_up(gl, show, error)) return false;
    if (settings.music != nullptr && !settings.music->start()) {
        show.release();
        if (error) *error = "cannot start the song";
        return false;
    }
    bool drawn = false;
    if (settings.fast_warm_up) show.scenes().helpers().start(warm_up_threads(settings.warm_up_threads));
    {
        FrameLoop loop(gl, show, settings, sink);
        drawn = loop.run(error);
    }
    show.scenes().helpers().stop();
    show.release();
    if (drawn && !sink.finished()) {
        if (error) *error = "the show ended before every frame asked for was reached";
        return false;
    }
    return drawn;
}
