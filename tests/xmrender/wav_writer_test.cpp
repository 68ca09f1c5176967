// The WAV files xmrender writes.
#include "tools/xmrender/wav_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> read_all(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return bytes;
}

std::uint32_t u32_at(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(WavWriter, WritesA16BitStereoFileWithItsSizes) {
    const std::string path = ::testing::TempDir() + "wav_writer_test.wav";
    WavWriter wav;
    ASSERT_TRUE(wav.open(path, 44100));
    const std::int16_t frames[] = {1, -1, 0x1234, -32768, 32767, 0};
    ASSERT_TRUE(wav.write(frames, 2));
    ASSERT_TRUE(wav.write(frames + 4, 1));
    ASSERT_TRUE(wav.close());

    const std::vector<unsigned char> b = read_all(path);
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32_at(b, 4), 36u + 12u);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(b[22], 2);                 // channels
    EXPECT_EQ(u32_at(b, 24), 44100u);    // rate
    EXPECT_EQ(u32_at(b, 28), 44100u * 4);
    EXPECT_EQ(b[34], 16);                // bits
    EXPECT_EQ(u32_at(b, 40), 12u);       // data bytes
    EXPECT_EQ(b[44 + 4], 0x34);
    EXPECT_EQ(b[44 + 5], 0x12);
    EXPECT_EQ(b[44 + 6], 0x00);
    EXPECT_EQ(b[44 + 7], 0x80);
    EXPECT_EQ(b[44 + 9], 0x7F);
    std::remove(path.c_str());
}

TEST(WavWriter, UnwritablePathFails) {
    WavWriter wav;
    EXPECT_FALSE(wav.open("/nonexistent-dir/x.wav", 44100));
}

}  // namespace
