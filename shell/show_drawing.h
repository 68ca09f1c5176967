#pragma once
// The drawing steps of the run sequence behind an interface, so the
// sequence and the main loop run in tests without GL.
#include <cstdint>
#include <memory>
#include <string>

#include "shell/show.h"

class ShowDrawing {
public:
    virtual ~ShowDrawing() = default;
    // False when a resource (the fonts) cannot be made, with the reason.
    virtual bool create_resources(int width, int height, std::string* error) = 0;
    virtual void draw_waiting_frame(int width, int height) = 0;
    virtual void init_scenes() = 0;
    virtual void draw_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay) = 0;
    virtual void release() = 0;
};

// The show's own drawing (shell/show.h) on the current GL context.
std::unique_ptr<ShowDrawing> make_gl_show_drawing();
