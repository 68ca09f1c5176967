#pragma once
// The show's window on SDL2: an OpenGL compatibility context (legacy GL 1.1
// calls work), a picture of exactly width x height drawn into a framebuffer
// object and presented scaled to fit the window's drawable with its aspect
// kept, the message pump, key reads, a hidden cursor and no screen saver in
// fullscreen. Fullscreen uses the desktop's own mode.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display_window.h"

struct WindowRequest {
    int width = 1024;
    int height = 768;
    bool fullscreen = true;
    const char* title = "";
    // Multisampling of the picture: 0, 2, 4 or 8 samples, or automatic: 4 on
    // a graphics card, none on a software renderer (llvmpipe, softpipe,
    // swrast), where it would cost frame rate the show cannot spare. When
    // the driver cannot give as many, fewer are taken (4, then 2, then none).
    int samples = automatic_samples;
    static constexpr int automatic_samples = -1;
    // The window's icon as a PNG (none: the system's default).
    const unsigned char* icon_png = nullptr;
    std::size_t icon_png_size = 0;
};

// The window with its context current on the calling thread, or null with
// one line in *error that names the cause and what to do.
std::unique_ptr<DisplayWindow> create_sdl_window(const WindowRequest& request, std::string* error);
