#include "tools/capture/output_frame.h"

#include <cstring>

#include "tools/capture/supersample_filter.h"

namespace {
// The picture's own size and shape, as the window draws it by default.
constexpr int picture_aspect_width = 1024;
constexpr int picture_aspect_height = 768;
// The tallest picture the show draws (1280x1024): up to it, the pixel
// sizes stay the show's.
constexpr int largest_show_height = 1024;
}  // namespace

float CaptureLayout::pixel_scale() const {
    if (picture.height <= largest_show_height) return float(supersample);
    return float(double(supersample) * picture.height / picture_aspect_height);
}

bool CaptureLayout::scaled_shapes() const { return picture.height > largest_show_height; }

CaptureLayout capture_layout(int output_width, int output_height, int supersample) {
    CaptureLayout layout;
    layout.output_width = output_width;
    layout.output_height = output_height;
    layout.picture = fit_picture(picture_aspect_width, picture_aspect_height, output_width, output_height);
    layout.supersample = supersample;
    return layout;
}

OutputFrameSink::OutputFrameSink(const CaptureLayout& layout, FrameSink& output) : layout_(layout), output_(output) {
    if (layout_.direct()) return;
    // Opaque black everywhere: what the picture does not cover stays so.
    frame_.assign(std::size_t(layout_.output_width) * layout_.output_height * 4, 0);
    for (std::size_t i = 3; i < frame_.size(); i += 4) frame_[i] = 255;
}

bool OutputFrameSink::take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
                           std::string* error) {
    if (layout_.direct()) return output_.take(frame, t, rgba, width, height, error);
    const PixelRect& at = layout_.picture;
    const std::size_t stride = std::size_t(layout_.output_width) * 4;
    std::uint8_t* corner = frame_.data() + stride * std::size_t(at.y) + std::size_t(at.x) * 4;
    if (layout_.supersample > 1) {
        reduce_supersampled(rgba, at.width, at.height, layout_.supersample, corner, stride);
    } else {
        const std::size_t row = std::size_t(at.width) * 4;
        for (int y = 0; y < at.height; ++y) std::memcpy(corner + stride * y, rgba + row * y, row);
    }
    return output_.take(frame, t, frame_.data(), layout_.output_width, layout_.output_height, error);
}

bool create_drawing_context(OffscreenGL& gl, const CaptureLayout& layout, std::string* error) {
    if (!gl.create(layout.drawn_width(), layout.drawn_height(), error)) {
        if (layout.supersample > 1) *error += " (try a smaller --supersample)";
        return false;
    }
    return true;
}

PixelScale drawing_pixel_scale(const CaptureLayout& layout) {
    PixelScale pixels;
    pixels.set(layout.pixel_scale());
    pixels.set_scaled_shapes(layout.scaled_shapes());
    return pixels;
}
