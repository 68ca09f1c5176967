// The xmrender command line.
#include "tools/xmrender/render_options.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderOptions, AcceptsTheDocumentedForms) {
    std::string error;
    auto o = parse_render_options({"in.xm", "-o", "out.wav", "--seconds", "2.5", "--rows"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->input, "in.xm");
    EXPECT_EQ(o->output, "out.wav");
    ASSERT_TRUE(o->seconds);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_TRUE(o->rows);
    EXPECT_FALSE(o->embedded);

    o = parse_render_options({"--embedded", "--output", "x.wav"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->embedded);
    EXPECT_FALSE(o->seconds);

    o = parse_render_options({"--help"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->help);
}

// Without -o the WAV goes beside the input with ".wav" added, as
// openmpt123 names its renders; "-" is standard output.
TEST(RenderOptions, OutputNameAndPlayback) {
    std::string error;
    auto o = parse_render_options({"music/song.xm"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->output, "music/song.xm.wav");
    EXPECT_EQ(o->rate, 44100);
    EXPECT_EQ(o->start_order, 0);
    EXPECT_EQ(o->loops, 0);
    EXPECT_EQ(o->profile, "tracker") << "a file plays as its tracker plays it";
    EXPECT_EQ(o->interpolation, Interpolation::linear) << "as the show plays";
    for (const auto& [name, mode] :
         {std::pair{"none", Interpolation::none}, std::pair{"cubic", Interpolation::cubic},
          std::pair{"sinc", Interpolation::sinc}, std::pair{"linear", Interpolation::linear},
          std::pair{"nearest", Interpolation::none}, std::pair{"spline", Interpolation::cubic}}) {
        o = parse_render_options({"song.xm", std::string("--interpolation=") + name}, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->interpolation, mode) << name;
    }
    o = parse_render_options({"--embedded"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->output, "nolvemarisca.wav");
    EXPECT_EQ(o->profile, "show") << "the embedded song plays as the show plays it";
    o = parse_render_options({"--embedded", "--profile", "tracker"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->profile, "tracker");
    o = parse_render_options({"song.xm", "--profile=show"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->profile, "show");
    o = parse_render_options({"song.xm", "-o", "-", "--rate=8000", "--start-order", "3", "--loops=2"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->output, "-");
    EXPECT_EQ(o->rate, 8000);
    EXPECT_EQ(o->start_order, 3);
    EXPECT_EQ(o->loops, 2);
    o = parse_render_options({"--info", "--", "-odd.xm"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->info);
    EXPECT_EQ(o->input, "-odd.xm");
    EXPECT_TRUE(o->output.empty()) << "--info writes nothing";
}

// Several inputs, as openmpt123 renders them: each to its own WAV beside it.
TEST(RenderOptions, SeveralInputsEachGetTheirOwnOutput) {
    std::string error;
    const auto o = parse_render_options({"a.xm", "-n", "songs/b.xm", "--seconds=2"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->inputs, (std::vector<std::string>{"a.xm", "songs/b.xm"}));
    EXPECT_FALSE(o->replace);
    EXPECT_EQ(options_for_input(*o, "songs/b.xm").output, "songs/b.xm.wav");
    EXPECT_EQ(options_for_input(*o, "songs/b.xm").input, "songs/b.xm");
    EXPECT_DOUBLE_EQ(*options_for_input(*o, "a.xm").seconds, 2);
    const auto forced = parse_render_options({"a.xm", "-n", "--force"}, error);
    ASSERT_TRUE(forced) << error;
    EXPECT_TRUE(forced->replace) << "the last of -n and -y counts";
    EXPECT_EQ(forced->output, "a.xm.wav");
}

TEST(RenderOptions, SecondsGoUpToADay) {
    std::string error;
    const auto o = parse_render_options({"in.xm", "-o", "o.wav", "--seconds", "86400"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_DOUBLE_EQ(*o->seconds, 86400);
}

TEST(RenderOptions, RefusesBrokenCommandLines) {
    const struct {
        std::vector<std::string> args;
        const char* reason_part;
    } cases[] = {
        {{}, "no input"},
        {{"in.xm", "-o"}, "needs a file name"},
        {{"in.xm", "-o", "o.wav", "--seconds"}, "--seconds"},
        {{"in.xm", "-o", "o.wav", "--seconds", "abc"}, "--seconds"},
        {{"in.xm", "-o", "o.wav", "--seconds", "-1"}, "--seconds"},
        // Past a day, and values whose frames would overflow or mean nothing.
        {{"in.xm", "-o", "o.wav", "--seconds", "86400.5"}, "from 0 to 86400"},
        {{"in.xm", "-o", "o.wav", "--seconds", "1e308"}, "from 0 to 86400"},
        {{"in.xm", "-o", "o.wav", "--seconds", "inf"}, "from 0 to 86400"},
        {{"in.xm", "-o", "o.wav", "--seconds", "nan"}, "from 0 to 86400"},
        {{"in.xm", "-o", "o.wav", "--seconds", "-0.001"}, "from 0 to 86400"},
        {{"in.xm", "-o", "o.wav", "--seconds", "0x10"}, "from 0 to 86400"},
        {{"in.xm", "-o", "o.wav", "--loud"}, "unknown option --loud"},
        {{"a.xm", "b.xm", "-o", "o.wav"}, "-o names the WAV of one input"},
        {{"a.xm", "--embedded", "-o", "o.wav"}, "not both"},
        {{"in.xm", "--rate", "7999"}, "--rate"},
        {{"in.xm", "--rate=192001"}, "--rate"},
        {{"in.xm", "--rate", "44.1k"}, "--rate"},
        {{"in.xm", "--start-order", "-1"}, "--start-order"},
        {{"in.xm", "--start-order", "256"}, "--start-order"},
        {{"in.xm", "--loops", "1001"}, "--loops"},
        {{"in.xm", "--interpolation", "hermite"}, "--interpolation needs none, linear, cubic or sinc"},
        {{"in.xm", "--loops", "2", "--seconds", "3"}, "do not go together"},
        {{"in.xm", "-o", "-", "--rows"}, "--rows prints on stdout"},
        {{"in.xm", "--info", "-o", "x.wav"}, "--info writes no WAV"},
        {{"in.xm", "--output="}, "-o needs a file name"},
        {{"in.xm", "--profile", "ft2"}, "--profile is tracker or show"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse_render_options(c.args, error)) << c.reason_part;
        EXPECT_NE(error.find(c.reason_part), std::string::npos) << error;
    }
}

}  // namespace
