// Reading a command line: values after "=" or as the next argument, flags,
// operands, and the first mistake kept.
#include "cli/arguments.h"

#include <gtest/gtest.h>

namespace {

// What a small parser with -o/--output, --rate (values) and -q/--quiet
// (a flag) makes of args: "o=VALUE rate=VALUE q operand=ARG" in order, or
// "error: REASON".
std::string read(std::vector<std::string> args) {
    ArgumentList list(std::move(args));
    std::string seen, value;
    while (list.next()) {
        if (list.option({"-o", "--output"}, "a file name", &value))
            seen += "o=" + value + " ";
        else if (list.option({"--rate"}, "a rate", &value))
            seen += "rate=" + value + " ";
        else if (list.flag({"-q", "--quiet"}))
            seen += "q ";
        else if (list.operand())
            seen += "operand=" + list.current() + " ";
        else
            list.reject();
    }
    if (list.failed()) return "error: " + list.error();
    return seen;
}

TEST(ArgumentList, ReadsValuesFlagsAndOperands) {
    const struct {
        std::vector<std::string> args;
        const char* read;
    } cases[] = {
        {{}, ""},
        {{"--output", "a.wav", "--rate=8000"}, "o=a.wav rate=8000 "},
        {{"--output=a.wav", "--rate", "8000"}, "o=a.wav rate=8000 "},
        {{"-o", "-", "in.xm"}, "o=- operand=in.xm "},
        {{"--output=", "-q"}, "o= q "},  // an empty value is still a value
        {{"--rate=a=b"}, "rate=a=b "},   // only the first "=" splits
        {{"-q", "-", "--", "--quiet", "-o"}, "q operand=- operand=--quiet operand=-o "},
        {{"--output", "--quiet"}, "o=--quiet "},  // the next argument, whatever it is
        // Short options as getopt reads them, and "=" as for long ones.
        {{"-qo", "-"}, "q o=- "},
        {{"-qqoa.wav", "x"}, "q q o=a.wav operand=x "},
        {{"-o=a.wav"}, "o=a.wav "},
        {{"-o", "-q"}, "o=-q "},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.args), c.read) << ::testing::PrintToString(c.args);
}

TEST(ArgumentList, KeepsTheFirstMistake) {
    const struct {
        std::vector<std::string> args;
        const char* read;
    } cases[] = {
        {{"--rate"}, "error: --rate needs a rate"},
        {{"in.xm", "-o"}, "error: -o needs a file name"},
        {{"--quiet=yes"}, "error: --quiet takes no value"},
        {{"--loud=yes", "--rate"}, "error: unknown option --loud"},
        {{"-x"}, "error: unknown option -x"},
        {{"--out", "a.wav"}, "error: unknown option --out"},  // no abbreviations
        {{"-qx"}, "error: unknown option -x"},
        {{"-q=1"}, "error: -q takes no value"},
        {{"-qo"}, "error: -o needs a file name"},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.args), c.read) << ::testing::PrintToString(c.args);
}

TEST(ArgumentList, ReadsArgvAfterTheProgramName) {
    const char* argv[] = {"prog", "--rate=1", "x"};
    ArgumentList list(3, argv);
    std::string value;
    ASSERT_TRUE(list.next());
    EXPECT_TRUE(list.option({"--rate"}, "a rate", &value));
    EXPECT_EQ(value, "1");
    ASSERT_TRUE(list.next());
    EXPECT_TRUE(list.operand());
    EXPECT_EQ(list.current(), "x");
    EXPECT_FALSE(list.next());
}

}  // namespace
