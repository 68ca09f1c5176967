#pragma once
// Writing pictures as 8-bit PNG files: RGB (alpha dropped: the show's
// frames are opaque) or, for pictures with a transparent background, RGBA.
#include <cstdint>
#include <string>

enum class RowOrder { TOP_DOWN, BOTTOM_UP };
enum class PngAlpha { DROP, KEEP };

// rgba holds width * height RGBA pixels; BOTTOM_UP is the order glReadPixels
// gives and is flipped so that the file reads top-down. The same pixels
// always give the same bytes (no time stamp is written). False with a
// reason in *error when the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::uint8_t* rgba, RowOrder order,
               std::string* error, PngAlpha alpha = PngAlpha::DROP);
