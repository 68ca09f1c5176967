#include <gtest/gtest.h>

#include <algorithm>

#include "tools/capture/video_format.h"

namespace {
bool has(const std::vector<std::string>& args, const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == a && args[i + 1] == b) return true;
    return false;
}
}  // namespace

TEST(ChooseContainer, FromTheEndingAndTheSize) {
    struct Case {
        const char* path;
        int width, height;
        bool ok;
        VideoContainer container;
    } cases[] = {
        {"show.mp4", 1024, 768, true, VideoContainer::mp4},
        {"dir/show.mkv", 1024, 768, true, VideoContainer::mkv},
        {"show.mkv", 321, 241, true, VideoContainer::mkv},  // FFV1 takes any size
        {"show.mp4", 321, 240, false, {}},
        {"show.mp4", 320, 241, false, {}},
        {"show.avi", 320, 240, false, {}},
        {".mp4", 320, 240, false, {}},
        {"show", 320, 240, false, {}},
    };
    for (const Case& c : cases) {
        VideoContainer container{};
        std::string error;
        EXPECT_EQ(choose_container(c.path, c.width, c.height, &container, &error), c.ok) << c.path;
        if (c.ok)
            EXPECT_EQ(container, c.container) << c.path;
        else
            EXPECT_FALSE(error.empty()) << c.path;
    }
}

TEST(FfmpegArguments, RawInputsAndTheCodecsOfTheContainer) {
    VideoRequest r;
    r.path = "-odd:name.mp4";
    r.width = 640;
    r.height = 480;
    r.fps = 30;
    const std::vector<std::string> mp4 = ffmpeg_arguments(r);
    EXPECT_EQ(mp4.front(), "ffmpeg");
    EXPECT_EQ(mp4.back(), "file:-odd:name.mp4") << "a name is never read as an option";
    EXPECT_TRUE(has(mp4, "-video_size", "640x480"));
    EXPECT_TRUE(has(mp4, "-framerate", "30/1"));
    EXPECT_TRUE(has(mp4, "-i", "pipe:3"));
    EXPECT_TRUE(has(mp4, "-c:v", "libx264"));
    EXPECT_TRUE(has(mp4, "-crf", "18")) << "the default quality";
    EXPECT_TRUE(has(mp4, "-pix_fmt", "yuv420p"));
    EXPECT_TRUE(has(mp4, "-c:a", "aac"));

    r.crf = 28;
    EXPECT_TRUE(has(ffmpeg_arguments(r), "-crf", "28"));
    r.fps = FrameRate{30000, 1001};
    EXPECT_TRUE(has(ffmpeg_arguments(r), "-framerate", "30000/1001"));

    r.container = VideoContainer::mkv;
    r.audio = false;
    const std::vector<std::string> mkv = ffmpeg_arguments(r);
    EXPECT_TRUE(has(mkv, "-c:v", "ffv1"));
    EXPECT_FALSE(has(mkv, "-i", "pipe:3"));
    EXPECT_FALSE(has(mkv, "-map", "1:a"));
    EXPECT_EQ(std::count(mkv.begin(), mkv.end(), "-c:a"), 0);
}
