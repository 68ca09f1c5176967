// The WAV files xmrender writes.
#include "tools/xmrender/wav_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
    EXPECT_EQ(b[22], 2);               // channels
    EXPECT_EQ(u32_at(b, 24), 44100u);  // rate
    EXPECT_EQ(u32_at(b, 28), 44100u * 4);
    EXPECT_EQ(b[34], 16);           // bits
    EXPECT_EQ(u32_at(b, 40), 12u);  // data bytes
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
    EXPECT_EQ(wav.error(), std::strerror(ENOENT));
}

std::uint64_t u64_at(const std::vector<unsigned char>& b, std::size_t at) {
    return u32_at(b, at) | (std::uint64_t{u32_at(b, at + 4)} << 32);
}

// What a folder holds, hidden files included.
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
    return names;
}

// A writer whose RIFF fields hold 100 bytes stands in for one past 4 GiB.
constexpr std::uint64_t small_limit = 100;

class WavWriterFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of each test's own: ctest runs them side by side.
        dir_ = ::testing::TempDir() + "wav_writer_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        path_ = dir_ + "/out.wav";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    bool write_frames(WavWriter& wav, int count) {
        const std::vector<std::int16_t> frames(std::size_t(count) * 2, 7);
        return wav.write(frames.data(), count);
    }
    std::string dir_, path_;
};

TEST_F(WavWriterFiles, PastTheRiffLimitTheFileBecomesRf64) {
    WavWriter wav(small_limit);
    ASSERT_TRUE(wav.open(path_, 44100, 1000));
    ASSERT_TRUE(write_frames(wav, 40));
    ASSERT_TRUE(wav.close());
    EXPECT_TRUE(wav.rf64());
    const std::vector<unsigned char> b = read_all(path_);
    ASSERT_EQ(b.size(), 80u + 160u);
    EXPECT_EQ(std::memcmp(b.data(), "RF64", 4), 0);
    EXPECT_EQ(u32_at(b, 4), 0xFFFFFFFFu);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEds64", 8), 0);
    EXPECT_EQ(u32_at(b, 16), 28u);
    EXPECT_EQ(u64_at(b, 20), 72u + 160u);  // the RIFF size
    EXPECT_EQ(u64_at(b, 28), 160u);        // data bytes
    EXPECT_EQ(u64_at(b, 36), 40u);         // sample frames
    EXPECT_EQ(u32_at(b, 44), 0u);          // no table
    EXPECT_EQ(std::memcmp(b.data() + 48, "fmt ", 4), 0);
    EXPECT_EQ(u32_at(b, 60), 44100u);
    EXPECT_EQ(std::memcmp(b.data() + 72, "data", 4), 0);
    EXPECT_EQ(u32_at(b, 76), 0xFFFFFFFFu);
}

TEST_F(WavWriterFiles, ALongPossibleRenderThatStaysShortIsPlainRiffWithRoomKept) {
    WavWriter wav(small_limit);
    ASSERT_TRUE(wav.open(path_, 44100, 1000));
    ASSERT_TRUE(write_frames(wav, 5));
    ASSERT_TRUE(wav.close());
    EXPECT_FALSE(wav.rf64());
    const std::vector<unsigned char> b = read_all(path_);
    ASSERT_EQ(b.size(), 80u + 20u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32_at(b, 4), 72u + 20u);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEJUNK", 8), 0);
    EXPECT_EQ(u32_at(b, 76), 20u);
}

TEST_F(WavWriterFiles, PastTheLimitWithoutRoomFailsAndLeavesNothing) {
    WavWriter wav(small_limit);
    ASSERT_TRUE(wav.open(path_, 44100, 10));
    ASSERT_TRUE(write_frames(wav, 40));
    EXPECT_FALSE(wav.close());
    EXPECT_EQ(wav.error(), std::strerror(EFBIG));
    EXPECT_TRUE(entries(dir_).empty());
}

TEST_F(WavWriterFiles, UntilClosedTheOutputIsAsItWas) {
    {
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        std::fputs("an earlier file", f);
        std::fclose(f);
    }
    {
        WavWriter wav;
        ASSERT_TRUE(wav.open(path_, 44100));
        ASSERT_TRUE(write_frames(wav, 5));
        EXPECT_EQ(read_all(path_).size(), 15u) << "the output is not written in place";
        EXPECT_EQ(entries(dir_).size(), 2u);
    }  // dropped without close: discarded
    EXPECT_EQ(read_all(path_).size(), 15u);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"out.wav"});
    WavWriter wav;
    ASSERT_TRUE(wav.open(path_, 44100));
    ASSERT_TRUE(write_frames(wav, 5));
    ASSERT_TRUE(wav.close());
    EXPECT_EQ(read_all(path_).size(), 44u + 20u);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"out.wav"});
}

// -n: a file that appears under the output's name while the WAV is written
// is not replaced at the end.
TEST_F(WavWriterFiles, WithoutReplaceAFileMadeMeanwhileStays) {
    WavWriter wav;
    wav.set_replace(false);
    ASSERT_TRUE(wav.open(path_, 44100));
    ASSERT_TRUE(write_frames(wav, 5));
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    std::fputs("made meanwhile", f);
    std::fclose(f);
    EXPECT_FALSE(wav.close());
    EXPECT_EQ(wav.error(), std::strerror(EEXIST));
    EXPECT_EQ(read_all(path_).size(), 14u);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"out.wav"});
    WavWriter fresh;
    fresh.set_replace(false);
    ASSERT_TRUE(fresh.open(dir_ + "/new.wav", 44100));
    ASSERT_TRUE(fresh.close());
    EXPECT_EQ(read_all(dir_ + "/new.wav").size(), 44u);
}

// An output that is a symbolic link: the file it names gets the WAV, the
// link stays, and nothing is left in either folder.
TEST_F(WavWriterFiles, ThroughALinkTheFileItNamesIsReplaced) {
    const std::string named = dir_ + "/named";
    std::filesystem::create_directory(named);
    {
        std::FILE* f = std::fopen((named + "/real.wav").c_str(), "wb");
        std::fputs("an earlier file", f);
        std::fclose(f);
    }
    std::filesystem::create_symlink("named/real.wav", path_);
    WavWriter wav;
    ASSERT_TRUE(wav.open(path_, 44100));
    ASSERT_TRUE(write_frames(wav, 5));
    ASSERT_TRUE(wav.close()) << wav.error();
    EXPECT_TRUE(std::filesystem::is_symlink(path_));
    EXPECT_EQ(read_all(named + "/real.wav").size(), 44u + 20u);
    EXPECT_EQ(entries(named), std::vector<std::string>{"real.wav"});
    EXPECT_EQ(entries(dir_).size(), 2u);  // the link and the folder
}

TEST_F(WavWriterFiles, APipeIsStreamedWithTheSizesLeftOpen) {
    const std::string fifo = dir_ + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WavWriter wav;
    ASSERT_TRUE(wav.open(fifo, 44100, 1000));
    ASSERT_TRUE(write_frames(wav, 5));
    ASSERT_TRUE(wav.close()) << wav.error();
    unsigned char b[200];
    const ssize_t got = read(reader, b, sizeof b);
    close(reader);
    ASSERT_EQ(got, 44 + 20);  // a plain header: no room kept for sizes never filled in
    EXPECT_EQ(std::memcmp(b, "RIFF", 4), 0);
    EXPECT_EQ(u32_at({b, b + got}, 4), 0xFFFFFFFFu);
    EXPECT_EQ(u32_at({b, b + got}, 40), 0xFFFFFFFFu);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"fifo"});  // nothing written beside it
}

TEST(WavWriter, AFullDeviceFailsWithTheReason) {
    WavWriter wav;
    ASSERT_TRUE(wav.open("/dev/full", 44100));  // written in place: not a plain file
    const std::vector<std::int16_t> frames(2 * 44100, 1);
    const bool written = wav.write(frames.data(), 44100) && wav.close();
    EXPECT_FALSE(written);
    EXPECT_EQ(wav.error(), std::strerror(ENOSPC));
}

}  // namespace
