#pragma once
// The show's run sequence on a virtual frame clock: the same drawing calls
// as the window (resources, waiting frame, scene initialisers, one
// show_draw_frame per frame, release), offscreen. With music the song is
// loaded and started where the show does it and pulled along the frame
// clock, block by block, as the sound card would hear it. What happens to
// the frames is the sink's business (stills or a video).
#include <cstdint>
#include <string>

#include "cli/console.h"
#include "tools/capture/frame_rate.h"

class OffscreenGL;
class CaptureMusic;

// Show time of the last frame the show draws at this rate: the first whose
// time passes the last show millisecond.
std::int32_t last_frame_time_ms(FrameRate fps);

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // Called once for every drawn frame, in order: whether this frame is
    // wanted. A wanted frame is handed to take() later, in the same order.
    virtual bool claim(std::int64_t frame, std::int32_t t) = 0;
    // rgba is the frame as GL reads it, rows bottom-up.
    virtual bool take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
                      std::string* error) = 0;
    // True once nothing more will be claimed: the loop stops drawing.
    virtual bool finished() const = 0;
    // Where the capture stands while frame is drawn, numbered as the
    // sink's progress lines number it ("frame 120 of 600").
    virtual std::string position(std::int64_t frame) const { return "frame " + std::to_string(frame); }
    // The first frame at or after frame that claim may want. The frames
    // before it are drawn only for the state they leave (a warm-up).
    virtual std::int64_t next_wanted(std::int64_t frame) const { return frame; }
};

struct FrameLoopSettings {
    FrameRate fps = 60;
    bool overlay = false;
    bool progress = true;  // a line on the console now and then
    Console console;
    CaptureMusic* music = nullptr;  // loaded, not started; none for no sound
    // Frames before the wanted ones skip what leaves nothing behind (see
    // warm_up_plan.h); without it every frame is drawn in full, as the show
    // draws it. The pictures are the same either way.
    bool fast_warm_up = true;
    // Threads that step the particles of a fast warm-up together; 0: as
    // many as the machine has cores, 8 at most.
    int warm_up_threads = 0;
    // The scenes' line widths and point sizes are scaled by it
    // (drawing_pixel_scale of the picture's layout).
    float pixel_scale = 1;
};

// Runs the whole sequence in gl (already created and current). Stops after
// the frame the sink finishes on or after the show's last frame. False with
// a reason in *error when start-up or the sink fails.
bool run_frame_loop(OffscreenGL& gl, const FrameLoopSettings& settings, FrameSink& sink, std::string* error);
