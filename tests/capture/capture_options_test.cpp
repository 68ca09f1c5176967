#include <gtest/gtest.h>

#include "tools/capture/capture_options.h"

namespace {
bool parse(std::vector<const char*> args, CaptureOptions& options, std::string* error) {
    args.insert(args.begin(), "nolvemarisca-capture");
    return parse_capture_options(int(args.size()), args.data(), options, error);
}
}  // namespace

TEST(CaptureOptions, DefaultsAndSortedTimes) {
    CaptureOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--png-at", "16000,4350,4350", "--png-dir", "out"}, options, &error)) << error;
    EXPECT_EQ(options.png_at, (std::vector<std::int32_t>{4350, 16000}));
    EXPECT_EQ(options.png_dir, "out");
    EXPECT_EQ(options.fps, 60);
    EXPECT_EQ(options.width, 1024);
    EXPECT_EQ(options.height, 768);
    EXPECT_FALSE(options.overlay);
}

TEST(CaptureOptions, ReadsRateSizeAndOverlay) {
    CaptureOptions options;
    std::string error;
    ASSERT_TRUE(
        parse({"--png-at", "0", "--png-dir", "d", "--fps", "25", "--size", "320x240", "--overlay"}, options, &error))
        << error;
    EXPECT_EQ(options.fps, 25);
    EXPECT_EQ(options.width, 320);
    EXPECT_EQ(options.height, 240);
    EXPECT_TRUE(options.overlay);
}

TEST(CaptureOptions, VideoSpanAndSound) {
    CaptureOptions options;
    std::string error;
    ASSERT_TRUE(parse({"-o", "show.mp4"}, options, &error)) << error;
    EXPECT_EQ(options.output, "show.mp4");
    EXPECT_EQ(options.from_ms, 0);
    EXPECT_EQ(options.to_ms, 245000) << "the whole show by default";
    EXPECT_TRUE(options.audio);
    CaptureOptions span;
    ASSERT_TRUE(parse({"--output", "s.mkv", "--from", "1000", "--to", "4000", "--no-audio"}, span, &error)) << error;
    EXPECT_EQ(span.from_ms, 1000);
    EXPECT_EQ(span.to_ms, 4000);
    EXPECT_FALSE(span.audio);
}

TEST(CaptureOptions, ExactRatesAndWhetherToReplace) {
    CaptureOptions options;
    std::string error;
    ASSERT_TRUE(parse({"-o", "v.mkv", "--fps=30000/1001", "-n"}, options, &error)) << error;
    EXPECT_EQ(options.fps, (FrameRate{30000, 1001}));
    EXPECT_FALSE(options.replace);
    CaptureOptions later;
    ASSERT_TRUE(parse({"-o", "v.mkv", "--fps", "29.97", "-n", "-y"}, later, &error)) << error;
    EXPECT_EQ(later.fps, (FrameRate{30000, 1001}));
    EXPECT_TRUE(later.replace) << "the later of -n and -y counts";
    CaptureOptions plain;
    ASSERT_TRUE(parse({"-o", "v.mkv"}, plain, &error)) << error;
    EXPECT_TRUE(plain.replace) << "an existing file is replaced by default";
    EXPECT_EQ(plain.crf, 18);
    CaptureOptions small;
    ASSERT_TRUE(parse({"-o", "v.mp4", "--crf=30"}, small, &error)) << error;
    EXPECT_EQ(small.crf, 30);
}

// Supersampling: 2 for a video and 1 for stills unless asked for; sizes up
// to 7680x4320.
TEST(CaptureOptions, SupersampleDefaultsAndLargestSize) {
    struct Case {
        std::vector<const char*> args;
        int supersample;
    };
    const Case cases[] = {
        {{"-o", "v.mp4"}, 2},
        {{"--png-at", "1", "--png-dir", "d"}, 1},
        {{"-o", "v.mp4", "--supersample", "1"}, 1},
        {{"--png-at", "1", "--png-dir", "d", "--supersample", "4"}, 4},
    };
    for (const Case& c : cases) {
        CaptureOptions options;
        std::string error;
        ASSERT_TRUE(parse(c.args, options, &error)) << error;
        EXPECT_EQ(options.supersample, c.supersample) << c.args[0];
    }
    CaptureOptions largest;
    std::string error;
    ASSERT_TRUE(parse({"-o", "v.mp4", "--size", "7680x4320"}, largest, &error)) << error;
    EXPECT_EQ(largest.width, 7680);
    EXPECT_EQ(largest.height, 4320);
}

TEST(CaptureOptions, HelpNeedsNothingElse) {
    CaptureOptions options;
    EXPECT_TRUE(parse({"--help"}, options, nullptr));
    EXPECT_TRUE(options.help);
}

TEST(CaptureOptions, RejectsBadCommandLines) {
    const std::vector<std::vector<const char*>> bad = {
        {},
        {"--png-at", "100"},
        {"--png-dir", "d"},
        {"--png-at", "-5", "--png-dir", "d"},
        {"--png-at", "1,,2", "--png-dir", "d"},
        {"--png-at", "12ms", "--png-dir", "d"},
        {"--png-at", "1", "--png-dir", "d", "--fps", "0"},
        {"--png-at", "1", "--png-dir", "d", "--fps", "30000/0"},
        {"--png-at", "1", "--png-dir", "d", "--size", "640"},
        {"--png-at", "1", "--png-dir", "d", "--size", "0x480"},
        {"-o", "v.mp4", "--size", "7682x4320"},
        {"-o", "v.mp4", "--size", "7680x4322"},
        {"-o", "v.mp4", "--supersample", "0"},
        {"-o", "v.mp4", "--supersample", "5"},
        {"-o", "v.mp4", "--supersample", "2x"},
        {"--png-at", "1", "--png-dir"},
        {"--png-at", "1", "--png-dir", "d", "--loud"},
        {"-o"},
        {"-o", "v.mp4", "--png-at", "1", "--png-dir", "d"},
        {"-o", "v.mp4", "--from", "3000", "--to", "3000"},
        {"-o", "v.mp4", "--from", "3000", "--to", "1000"},
        {"-o", "v.mp4", "--to", "245001"},
        {"-o", "v.mp4", "--from", "-1"},
        {"-o", "v.mp4", "--from", "0x10"},
        {"-o", "v.mp4", "--from", "+10"},
        {"-o", "v.mp4", "--crf", " 20"},
        {"-o", "a.avi"},
        {"-o", "v.mp4", "--size", "1919x1080"},
        {"-o", "v.mp4", "--crf", "52"},
        {"-o", "v.mkv", "--crf", "20"},
        {"--png-at", "1", "--png-dir", "d", "--no-audio"},
        {"--png-at", "1", "--png-dir", "d", "--to", "100"},
    };
    for (const auto& args : bad) {
        CaptureOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, &error)) << args.size();
        EXPECT_FALSE(error.empty());
    }
}
