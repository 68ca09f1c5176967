#pragma once
// The show's window on SDL2: an OpenGL compatibility context (legacy GL 1.1
// calls work), a picture of exactly width x height drawn into a framebuffer
// object and presented scaled to fit the window's drawable with its aspect
// kept, the message pump, key reads, a hidden cursor and no screen saver in
// fullscreen. Fullscreen uses the desktop's own mode.
#include <memory>
#include <string>

#include "platform/display_window.h"

struct WindowRequest {
    int width = 1024;
    int height = 768;
    bool fullscreen = true;
    const char* title = "";
};

// The window with its context current on the calling thread, or null with
// one line in *error that names the cause and what to do.
std::unique_ptr<DisplayWindow> create_sdl_window(const WindowRequest& request, std::string* error);
