/*
 * Decodes PNG data from memory and compares it with known pixels. In the round trips the pixels go
 * through write_png into a temporary file, file_bytes loads that file, and read_png decodes the
 * loaded bytes, so the reader and the writer are tested against each other. The other tests give
 * the reader junk and the embedded program icon.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/png_reader.h"
#include "platform/png_writer.h"
#include "resources/embedded_resources.h"

namespace {
// A file that cannot be opened gives an empty vector, not an error, so the failure shows up later
// in read_png.
std::vector<std::uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(PngReader, ReadsWhatTheWriterWrote) {
    // 3 x 2, bottom-up as GL gives it; the file and the reader are top-down.
    const std::vector<std::uint8_t> bottom_up = {10,  20,  30,  255, 40,  50,  60,  255, 70, 80, 90, 255,  // bottom row
                                                 100, 110, 120, 255, 130, 140, 150, 255, 1,  2,  3,  255};  // top row
    const std::string path = ::testing::TempDir() + "png_reader_round_trip.png";
    std::string error;
    ASSERT_TRUE(write_png(path, 3, 2, bottom_up.data(), RowOrder::BOTTOM_UP, &error)) << error;
    const std::vector<std::uint8_t> bytes = file_bytes(path);
    // The bytes are already in memory, and removing the file now leaves nothing behind if a check
    // below ends the test.
    std::remove(path.c_str());
    RgbaPicture picture;
    ASSERT_TRUE(read_png(bytes.data(), bytes.size(), &picture));
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    // A row is 3 * 4 = 12 bytes, so the bytes from 12 on are the top row and must come first in
    // the picture that was read.
    const std::vector<std::uint8_t> top_down(bottom_up.begin() + 12, bottom_up.end());
    EXPECT_TRUE(std::equal(top_down.begin(), top_down.end(), picture.pixels.begin()));
    EXPECT_TRUE(std::equal(bottom_up.begin(), bottom_up.begin() + 12, picture.pixels.begin() + 12));
}

// Alpha is dropped (read back opaque) unless it is asked to be kept.
TEST(PngReader, ReadsAlphaOnlyWhereTheWriterKeptIt) {
    // The three pixels have alpha 0, 128 and 255. The first keeps red 200 under alpha 0, so
    // colours that were cleared or multiplied by alpha on the way would be noticed.
    const std::vector<std::uint8_t> pixels = {200, 0, 0, 0, 0, 0, 0, 128, 255, 255, 255, 255};
    for (PngAlpha alpha : {PngAlpha::DROP, PngAlpha::KEEP}) {
        const std::string path = ::testing::TempDir() + "png_reader_alpha.png";
        std::string error;
        ASSERT_TRUE(write_png(path, 3, 1, pixels.data(), RowOrder::TOP_DOWN, &error, alpha)) << error;
        const std::vector<std::uint8_t> bytes = file_bytes(path);
        std::remove(path.c_str());
        RgbaPicture picture;
        ASSERT_TRUE(read_png(bytes.data(), bytes.size(), &picture));
        ASSERT_EQ(picture.pixels.size(), pixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Bytes 3, 7 and 11 are alpha. With DROP, byte 3 must read 255 although 0 was written;
            // byte 0 must read 200 in both modes.
            const bool alpha_byte = i % 4 == 3;
            const int expected = alpha_byte && alpha == PngAlpha::DROP ? 255 : pixels[i];
            EXPECT_EQ(picture.pixels[i], expected) << "byte " << i << (alpha == PngAlpha::KEEP ? " kept" : " dropped");
        }
    }
}

// The junk starts with the first four bytes of a real PNG signature and differs after them, so
// recognising the letters is not enough. The width must still be 0 after both refusals.
TEST(PngReader, RefusesWhatIsNoPng) {
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7};
    RgbaPicture picture;
    EXPECT_FALSE(read_png(junk.data(), junk.size(), &picture));
    EXPECT_FALSE(read_png(nullptr, 0, &picture));
    EXPECT_EQ(picture.width, 0);
}

// The build draws the program icon from a scene and links it in: a square
// picture with the scene's black lines on white.
TEST(ProgramIcon, IsASquareStillOfTheShow) {
    const auto icon = find_embedded_resource("ICON", 32512);
    ASSERT_TRUE(icon.has_value());
    RgbaPicture picture;
    ASSERT_TRUE(read_png(icon->data, icon->size, &picture));
    EXPECT_EQ(picture.width, 256);
    EXPECT_EQ(picture.height, 256);
    int white = 0, dark = 0;
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        const int r = picture.pixels[i], g = picture.pixels[i + 1], b = picture.pixels[i + 2];
        // Only pure white counts as background, and dark needs all three channels below 100. Greys
        // in between count as neither.
        if (r == 255 && g == 255 && b == 255) ++white;
        if (r < 100 && g < 100 && b < 100) ++dark;
    }
    const int total = picture.width * picture.height;
    // Of 65536 pixels more than 21845 must be white and more than 1310 dark, so neither a blank
    // picture nor a black one passes.
    EXPECT_GT(white, total / 3);  // the show's white background
    EXPECT_GT(dark, total / 50);  // and a good deal drawn on it
}
