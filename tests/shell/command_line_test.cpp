/*
 * Checks how command line arguments turn into the start-up choices, the dialog switch, the sample
 * count and the frame times file. Tests pass only the options to a small helper, which adds the
 * program name and calls the parser. Bad input is reported through the error text of the result,
 * so the tests of valid options look for an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

// Takes the list by value, so adding the program name leaves the caller's arguments alone. Unlike
// main's argv, the array has no null pointer after its last entry, so the parser has to stop at
// the count.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "nolvemarisca");
    return parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, NoOptionsMeansTheDialogWithItsDefaults) {
    const CommandLine line = parse({});
    EXPECT_TRUE(line.show_dialog);
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.version);
    EXPECT_TRUE(line.error.empty());
    EXPECT_EQ(line.choices.width, 1024);
    EXPECT_EQ(line.choices.height, 768);
    EXPECT_TRUE(line.choices.fullscreen);
    EXPECT_TRUE(line.choices.music);
}

TEST(CommandLine, OptionsSetTheChoices) {
    const CommandLine line = parse({"--size", "1280x1024", "--windowed", "--no-music", "--no-dialog"});
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_FALSE(line.show_dialog);
    EXPECT_EQ(line.choices.width, 1280);
    EXPECT_EQ(line.choices.height, 1024);
    EXPECT_FALSE(line.choices.fullscreen);
    EXPECT_FALSE(line.choices.music);

    // When options contradict each other the last one counts, and --size also accepts its value
    // after an equals sign.
    const CommandLine later_wins = parse({"--windowed", "--fullscreen", "--no-music", "--music", "--size=1024x768"});
    EXPECT_TRUE(later_wins.choices.fullscreen);
    EXPECT_TRUE(later_wins.choices.music);
    EXPECT_EQ(later_wins.choices.width, 1024);
}

// --samples takes the counts the window can ask for; without it the
// renderer decides (-1).
TEST(CommandLine, SamplesChooseTheMultisampling) {
    // -1 stays distinct from 0, which is a value the user can ask for.
    EXPECT_EQ(parse({}).samples, -1);
    for (int n : {0, 2, 4, 8}) {
        const std::string value = std::to_string(n);
        const CommandLine line = parse({"--samples", value.c_str()});
        EXPECT_TRUE(line.error.empty()) << line.error;
        EXPECT_EQ(line.samples, n);
    }
    EXPECT_EQ(parse({"--samples=2"}).samples, 2);
}

TEST(CommandLine, FrameTimesNameTheirFile) {
    EXPECT_EQ(parse({}).frame_times, "");
    EXPECT_EQ(parse({"--frame-times", "times.txt"}).frame_times, "times.txt");
    // After an equals sign a value may begin with a dash without being taken for an option.
    EXPECT_EQ(parse({"--frame-times=-x.txt"}).frame_times, "-x.txt");
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"-h"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
}

TEST(CommandLine, BadArgumentsAreErrors) {
    // Covers missing and empty values, sizes and sample counts outside the accepted set, trailing
    // characters after a number, an unknown option and a stray word. -1 is refused as well,
    // although it is the result when --samples is absent. The vector type is spelled out because
    // nested braces alone give the loop no type to deduce.
    for (const auto& args : std::vector<std::vector<const char*>>{{"--size"},
                                                                  {"--size", "800x600"},
                                                                  {"--size=640x480"},
                                                                  {"--loud"},
                                                                  {"run"},
                                                                  {"--samples"},
                                                                  {"--samples", "3"},
                                                                  {"--samples", "16"},
                                                                  {"--samples", "4x"},
                                                                  {"--samples=-1"},
                                                                  {"--frame-times"},
                                                                  {"--frame-times="}}) {
        // parse works on a copy, so args[0] is still the option and not the program name.
        EXPECT_FALSE(parse(args).error.empty()) << args[0];
    }
}

}  // namespace
