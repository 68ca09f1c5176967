#pragma once
// Reading a PNG held in memory (an embedded resource) as 8-bit RGBA.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height RGBA, rows top-down
};

// False when the bytes are not a PNG libpng can read.
bool read_png(const std::uint8_t* data, std::size_t size, RgbaPicture* picture);
