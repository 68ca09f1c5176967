/*
 * Checks the bytes that write_png puts on disk and the way it reports failure. Files are compared
 * raw, without decoding, so the tests notice differences that a decoder would hide. The tests take
 * their file names from temp_path and remove the files they have written.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/png_writer.h"

namespace {
std::vector<unsigned char> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores numbers with the high byte first, so 0, 0, 0, 5 gives 5. The bytes are widened before
// the shift because a byte of 128 or more, promoted to int, would not fit after moving up by 24
// bits.
std::uint32_t big_endian(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The process id keeps test processes that run at the same time out of each other's files.
std::string temp_path(const char* name) { return "/tmp/nolv-png-" + std::to_string(getpid()) + "-" + name + ".png"; }
}  // namespace

TEST(PngWriter, WritesAnRgbHeaderAndTheSameBytesEveryTime) {
    std::vector<std::uint8_t> rgba(5 * 3 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = std::uint8_t(i * 7);
    const std::string a = temp_path("a"), b = temp_path("b");
    std::string error;
    ASSERT_TRUE(write_png(a, 5, 3, rgba.data(), RowOrder::BOTTOM_UP, &error)) << error;
    ASSERT_TRUE(write_png(b, 5, 3, rgba.data(), RowOrder::BOTTOM_UP, &error)) << error;
    const auto bytes = read_bytes(a);
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4),
    // so the fixed offsets below are within the file.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(big_endian(bytes, 16), 5u);  // IHDR width
    EXPECT_EQ(big_endian(bytes, 20), 3u);  // IHDR height
    EXPECT_EQ(bytes[24], 8);               // bit depth
    EXPECT_EQ(bytes[25], 2);               // colour type RGB
    // Equal pixels must give equal files, so neither the time nor the path may find its way into
    // the output.
    EXPECT_EQ(bytes, read_bytes(b));
    std::remove(a.c_str());
    std::remove(b.c_str());
}

// The row order changes the picture, so the files differ.
TEST(PngWriter, FlipsBottomUpRows) {
    // All other bytes are 255, so the files can differ only through the row that holds this pixel.
    // A uniform picture would give the same file in both orders.
    std::vector<std::uint8_t> rgba(2 * 2 * 4, 255);
    rgba[0] = 0;  // bottom-left red channel
    const std::string a = temp_path("up"), b = temp_path("down");
    // No error string is passed here, which the writer has to accept.
    ASSERT_TRUE(write_png(a, 2, 2, rgba.data(), RowOrder::BOTTOM_UP, nullptr));
    ASSERT_TRUE(write_png(b, 2, 2, rgba.data(), RowOrder::TOP_DOWN, nullptr));
    EXPECT_NE(read_bytes(a), read_bytes(b));
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST(PngWriter, ReportsAnUnwritablePath) {
    std::vector<std::uint8_t> rgba(4, 0);
    std::string error;
    EXPECT_FALSE(write_png("/nonexistent-dir/x.png", 1, 1, rgba.data(), RowOrder::TOP_DOWN, &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
    // An empty picture is refused even where the path itself could be written.
    EXPECT_FALSE(write_png(temp_path("empty"), 0, 1, rgba.data(), RowOrder::TOP_DOWN, &error));
}

// A full disk: one reason, the system's, and nothing of libpng's own on
// stderr. Through a link, so that the failed file's removal takes the link.
TEST(PngWriter, AFullDiskSaysSoOnceAndQuietly) {
    const std::string link = temp_path("full-link");
    // A link left by an earlier run would make symlink fail.
    std::remove(link.c_str());
    // On Linux /dev/full can be opened for writing, but writes to it fail with ENOSPC.
    ASSERT_EQ(symlink("/dev/full", link.c_str()), 0);
    const std::vector<std::uint8_t> rgba(64 * 64 * 4, 7);
    std::string error;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(write_png(link, 64, 64, rgba.data(), RowOrder::TOP_DOWN, &error));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(error, "cannot write " + link + ": " + std::strerror(ENOSPC));
    std::remove(link.c_str());
}
