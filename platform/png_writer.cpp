/*
 * Repacks the caller's RGBA rows as top-down RGB or RGBA and passes them to libpng through a stdio
 * file. write_png() owns the buffers and the file, and encode() only libpng's structs, because a
 * libpng error jumps back into encode(). After a failed write or close the file is removed, so no
 * partial picture stays behind.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

// libpng's own handlers print to stderr; the caller says what failed, once.
[[noreturn]] void quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quiet_warning(png_structp, png_const_charp) {}

// Kept free of C++ objects with destructors: libpng leaves it by longjmp.
bool encode(std::FILE* file, int width, int height, int colour_type, const std::uint8_t* const* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 at first; a later libpng error lands here again with 1 and takes the same
    // clean-up. Neither pointer is assigned after this point, so both still hold their values
    // then.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, colour_type, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rows[y]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool write_png(const std::string& path, int width, int height, const std::uint8_t* rgba, RowOrder order,
               std::string* error, PngAlpha alpha) {
    if (width <= 0 || height <= 0 || !rgba) return fail(error, "no picture to write to " + path);
    const int channels = alpha == PngAlpha::KEEP ? 4 : 3;
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * channels);
    std::vector<const std::uint8_t*> rows(height);
    for (int y = 0; y < height; ++y) {
        // With height 4 and BOTTOM_UP, output row 0 comes from source row 3.
        const int source_row = order == RowOrder::BOTTOM_UP ? height - 1 - y : y;
        const std::uint8_t* src = rgba + std::size_t(source_row) * width * 4;
        std::uint8_t* dst = &pixels[std::size_t(y) * width * channels];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) dst[channels * x + c] = src[4 * x + c];
        rows[y] = dst;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail(error, "cannot write " + path + ": " + std::strerror(errno));
    const int colour_type = alpha == PngAlpha::KEEP ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    // Cleared so that a libpng failure without a system error is not reported with a stale reason.
    errno = 0;
    const bool encoded = encode(file, width, height, colour_type, rows.data());
    // A failed write (a full disk) leaves errno; so does one that fails only
    // when the buffer is flushed at the close.
    int why = encoded ? 0 : errno;
    // The file is closed even when encoding failed, and an error from the close is used only if
    // there is no earlier one.
    const bool closed = std::fclose(file) == 0;
    if (!closed && why == 0) why = errno;
    if (!encoded || !closed) {
        std::remove(path.c_str());
        return fail(error, "cannot write " + path + ": " + (why != 0 ? std::strerror(why) : "PNG encoding failed"));
    }
    return true;
}
