#pragma once
// From the picture as drawn to the frame that is written: the show's 4:3
// picture is drawn at `supersample` times its size, reduced by the
// supersample filter and placed in the output frame as the fullscreen show
// places it on a screen of that size: as large as fits, centred, on black.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "platform/present_fit.h"
#include "toolkit/pixel_size.h"
#include "tools/capture/frame_loop.h"

struct CaptureLayout {
    int output_width = 0, output_height = 0;
    PixelRect picture{};  // in the output frame, from its lower left corner
    int supersample = 1;

    // Line widths and point sizes of the picture as drawn, in the show's
    // pixels: the supersampling factor, and in a picture taller than the
    // show ever draws (1024 lines) its height over the show's 768 on top,
    // so a 4K or 8K frame looks like the show scaled up. Pictures of the
    // show's own sizes keep the show's pixel sizes.
    float pixel_scale() const;
    // In such a taller picture, points and lines are also drawn as the
    // show's ones scaled up (toolkit/pixel_size.h) rather than as the
    // renderer's own wide ones.
    bool scaled_shapes() const;
    int drawn_width() const { return picture.width * supersample; }
    int drawn_height() const { return picture.height * supersample; }
    // The drawn frame is the output frame as it stands.
    bool direct() const { return supersample == 1 && picture.width == output_width && picture.height == output_height; }
};

CaptureLayout capture_layout(int output_width, int output_height, int supersample);

// The context for the picture as drawn: the output's 4:3 area at the
// supersampling factor.
bool create_drawing_context(OffscreenGL& gl, const CaptureLayout& layout, std::string* error);
// How the scenes' pixel sizes are drawn in that picture: the factor they
// are scaled by, and whether points and lines are drawn scaled up.
PixelScale drawing_pixel_scale(const CaptureLayout& layout);

// A sink in front of another: hands it output frames made from the drawn
// frames the frame loop reads back (rows bottom-up either way).
class OutputFrameSink : public FrameSink {
public:
    OutputFrameSink(const CaptureLayout& layout, FrameSink& output);

    bool claim(std::int64_t frame, std::int32_t t) override { return output_.claim(frame, t); }
    bool take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
              std::string* error) override;
    bool finished() const override { return output_.finished(); }
    std::string position(std::int64_t frame) const override { return output_.position(frame); }
    std::int64_t next_wanted(std::int64_t frame) const override { return output_.next_wanted(frame); }

private:
    CaptureLayout layout_;
    FrameSink& output_;
    std::vector<std::uint8_t> frame_;  // the output frame; its borders stay black
};
