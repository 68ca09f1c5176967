/*
 * Decodes with libpng's simplified API: the header gives the size of the buffer, then the pixels
 * are converted into it. *picture is written only after success, so a failed read leaves it as it
 * was.
 */
#include "platform/png_reader.h"

#include <png.h>

#include <cstring>

bool read_png(const std::uint8_t* data, std::size_t size, RgbaPicture* picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (data == nullptr || !png_image_begin_read_from_memory(&image, data, size)) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->pixels = std::move(pixels);
    return true;
}
