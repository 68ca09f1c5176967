#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "tools/capture/frame_loop.h"
#include "tools/capture/still_writer.h"

TEST(FrameTime, AdvancesOneCaptureFramePerFrameInWholeMilliseconds) {
    const std::int64_t cases[][3] = {
        {0, 60, 0},       {1, 60, 16}, {2, 60, 33},         {261, 60, 4350},
        {960, 60, 16000}, {1, 7, 142}, {14700, 60, 245000}, {3, 30, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(frame_time_ms(c[0], int(c[1])), c[2]) << c[0] << " @ " << c[1];
}

namespace {
std::string make_temp_dir() {
    char pattern[] = "/tmp/nolv-stills-XXXXXX";
    return mkdtemp(pattern);
}
bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}
}  // namespace

// A request is answered by the first frame at or after it; one frame can
// answer several requests that fall between two frames.
TEST(StillWriter, WritesTheFirstFrameAtOrAfterEachTime) {
    const std::string dir = make_temp_dir();
    StillWriter stills({10, 20, 25}, dir, 60);
    const std::vector<std::uint8_t> rgba(2 * 2 * 4, 255);
    std::string error;
    EXPECT_FALSE(stills.claim(0, 0));
    EXPECT_FALSE(stills.claim(0, 9));
    EXPECT_TRUE(stills.claim(1, 16));
    EXPECT_TRUE(stills.claim(2, 33));
    EXPECT_TRUE(stills.finished()) << "every time has its frame, though none is written yet";
    EXPECT_FALSE(stills.claim(3, 50));
    ASSERT_TRUE(stills.take(1, 16, rgba.data(), 2, 2, &error)) << error;
    EXPECT_TRUE(exists(dir + "/frame-10.png"));
    EXPECT_FALSE(exists(dir + "/frame-20.png"));
    ASSERT_TRUE(stills.take(2, 33, rgba.data(), 2, 2, &error)) << error;
    EXPECT_TRUE(exists(dir + "/frame-20.png"));
    EXPECT_TRUE(exists(dir + "/frame-25.png"));
    for (const char* name : {"/frame-10.png", "/frame-20.png", "/frame-25.png"}) std::remove((dir + name).c_str());
    rmdir(dir.c_str());
}

// A still whose name is a symbolic link: the file it names gets the
// picture, and the link stays.
TEST(StillWriter, ThroughALinkTheFileItNamesIsReplaced) {
    const std::string dir = make_temp_dir();
    const std::string named = dir + "/named.png";
    std::FILE* f = std::fopen(named.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("an earlier file", f);
    std::fclose(f);
    ASSERT_EQ(symlink("named.png", (dir + "/frame-10.png").c_str()), 0);
    StillWriter stills({10}, dir, 60);
    const std::vector<std::uint8_t> rgba(2 * 2 * 4, 255);
    std::string error;
    ASSERT_TRUE(stills.claim(1, 16));
    ASSERT_TRUE(stills.take(1, 16, rgba.data(), 2, 2, &error)) << error;
    struct stat info {};
    ASSERT_EQ(lstat((dir + "/frame-10.png").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat(named.c_str(), &info), 0);
    EXPECT_GT(info.st_size, 15) << "the file the link names holds the picture";
    std::remove((dir + "/frame-10.png").c_str());
    std::remove(named.c_str());
    EXPECT_EQ(rmdir(dir.c_str()), 0) << "nothing else is left in the folder";
}

// -n: a file that appears under a still's name before the still is
// written is not replaced, and the run fails saying so.
TEST(StillWriter, WithoutReplaceAFileMadeMeanwhileStays) {
    const std::string dir = make_temp_dir();
    StillWriter stills({10}, dir, 60);
    stills.set_replace(false);
    std::string error;
    ASSERT_TRUE(stills.check_none_exists(&error)) << error;
    std::FILE* f = std::fopen((dir + "/frame-10.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("made meanwhile", f);
    std::fclose(f);
    const std::vector<std::uint8_t> rgba(2 * 2 * 4, 255);
    ASSERT_TRUE(stills.claim(1, 16));
    EXPECT_FALSE(stills.take(1, 16, rgba.data(), 2, 2, &error));
    EXPECT_EQ(error, dir + "/frame-10.png already exists (-y replaces it)");
    struct stat info {};
    ASSERT_EQ(stat((dir + "/frame-10.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 14);
    std::remove((dir + "/frame-10.png").c_str());
    EXPECT_EQ(rmdir(dir.c_str()), 0) << "nothing else is left in the folder";
}

TEST(StillWriter, ChecksTheOutputFolder) {
    std::string error;
    EXPECT_TRUE(check_output_dir("/tmp", &error)) << error;
    EXPECT_FALSE(check_output_dir("/nonexistent-still-dir", &error));
    EXPECT_NE(error.find("/nonexistent-still-dir"), std::string::npos);
    EXPECT_FALSE(check_output_dir("/etc/passwd", &error)) << "a file is no folder";
}
