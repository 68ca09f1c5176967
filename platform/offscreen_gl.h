#pragma once
// An OpenGL compatibility context without a window or display (EGL on
// Mesa's surfaceless platform), drawing into a framebuffer object of a
// fixed size. Tests and the capture tool render through it with the same
// GL code the show uses in its window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OffscreenGL {
public:
    OffscreenGL();
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // Creates the context and a width x height RGBA8 + depth framebuffer and
    // makes both current. On failure returns false and says why in *error.
    bool create(int width, int height, std::string* error);

    int width() const { return width_; }
    int height() const { return height_; }

    // Binds the offscreen framebuffer for drawing (create() already did).
    void bind() const;
    // glFinish, then reads the framebuffer as RGBA, rows bottom-up as GL
    // gives them (row 0 is the bottom of the picture).
    void read_pixels(std::vector<std::uint8_t>& rgba) const;

    // The GL framebuffer name, for callers that read back asynchronously.
    unsigned framebuffer() const { return fbo_; }

private:
    struct Egl;
    std::unique_ptr<Egl> egl_;
    int width_ = 0, height_ = 0;
    unsigned fbo_ = 0, colour_rb_ = 0, depth_rb_ = 0;
};
