#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/message_box.h"

namespace {

TEST(WrapText, BreaksAtSpacesWithinTheWidth) {
    struct Case {
        const char* text;
        int columns;
        const char* expected;
    };
    const Case cases[] = {
        {"short line", 20, "short line"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"exactly nine", 12, "exactly nine"},                         // fits to the last column
        {"a abcdefghijkl b", 5, "a\nabcdefghijkl\nb"},                // a long word stands alone
        {"first\nsecond line here", 8, "first\nsecond\nline\nhere"},  // breaks kept
        {"two  spaces", 20, "two spaces"},
        {"para one.\n\nPara two?", 40, "para one.\n\nPara two?"},
        {"", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap_text(c.text, c.columns), c.expected) << c.text;
}

// The message a missing sound device gives, as long as SDL makes it: no
// line of the box may run past the width, and no word is lost.
TEST(WrapText, TheSoundDeviceMessageFitsTheBox) {
    const std::string message =
        "cannot open the sound device for 44100 Hz 16-bit stereo: no audio driver could be started "
        "(Audio target 'no-such-driver' not available). Uncheck Music (or start with --no-music) to run "
        "the show without sound.";
    const std::string wrapped = wrap_text(message, MESSAGE_BOX_COLUMNS);
    std::istringstream lines(wrapped);
    std::string line, words;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), std::size_t(MESSAGE_BOX_COLUMNS)) << line;
        words += (count++ ? " " : "") + line;
    }
    EXPECT_GE(count, 3);
    EXPECT_EQ(words, message);
}

}  // namespace
