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

TEST(RenderOptions, RefusesBrokenCommandLines) {
    const struct {
        std::vector<std::string> args;
        const char* reason_part;
    } cases[] = {
        {{}, "no input"},
        {{"in.xm"}, "no output"},
        {{"in.xm", "-o"}, "needs a file name"},
        {{"in.xm", "-o", "o.wav", "--seconds"}, "--seconds"},
        {{"in.xm", "-o", "o.wav", "--seconds", "abc"}, "--seconds"},
        {{"in.xm", "-o", "o.wav", "--seconds", "-1"}, "--seconds"},
        {{"in.xm", "-o", "o.wav", "--loud"}, "unknown option --loud"},
        {{"a.xm", "b.xm", "-o", "o.wav"}, "more than one input"},
        {{"a.xm", "--embedded", "-o", "o.wav"}, "not both"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse_render_options(c.args, error)) << c.reason_part;
        EXPECT_NE(error.find(c.reason_part), std::string::npos) << error;
    }
}

}  // namespace
