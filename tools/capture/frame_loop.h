#pragma once
// The show's run sequence on a virtual frame clock: the same drawing calls
// as the window (resources, waiting frame, scene initialisers, one
// show_draw_frame per frame, release), offscreen and without sound. What
// happens to the frames is the sink's business (stills now, video later).
#include <cstdint>
#include <string>
#include <vector>

class OffscreenGL;

// Show time of frame n at the capture rate, truncated to whole ms.
std::int32_t frame_time_ms(std::int64_t frame, int fps);
// Show time of the last frame the show draws at this rate: the first whose
// time passes the last show millisecond.
std::int32_t last_frame_time_ms(int fps);

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // Whether the frame drawn at show time t is wanted (read back and taken).
    virtual bool wants(std::int32_t t) const = 0;
    // rgba is the frame as GL reads it, rows bottom-up.
    virtual bool take(std::int32_t t, std::int64_t frame, const std::vector<std::uint8_t>& rgba,
                      int width, int height, std::string* error) = 0;
    // True once nothing more is wanted: the loop stops drawing.
    virtual bool finished() const = 0;
};

struct FrameLoopSettings {
    int fps = 60;
    bool overlay = false;
    bool progress = true;  // a line on stderr now and then
};

// Runs the whole sequence in gl (already created and current). Stops after
// the frame the sink finishes on or after the show's last frame. False with
// a reason in *error when start-up or the sink fails.
bool run_frame_loop(OffscreenGL& gl, const FrameLoopSettings& settings, FrameSink& sink,
                    std::string* error);
