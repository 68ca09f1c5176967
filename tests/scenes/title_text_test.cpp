#include <gtest/gtest.h>

#include <cstring>

#include "scenes/title.h"

// How many message characters show across one line's span [0.1, 0.2]:
// none in the first 30 %, then a steady reveal up to 85 %, then all 32.
TEST(TitleReveal, CountsMessageCharacters) {
    struct Case {
        float p;
        int n;
    } cases[] = {
        {0.05f, 0},   {0.1f, 0},    {0.129f, 0}, {0.135f, 2}, {0.15f, 11}, {0.17f, 23},
        {0.176f, 26}, {0.177f, 32}, {0.19f, 32}, {0.2f, 32},  {0.5f, 32},
    };
    for (const Case& c : cases) EXPECT_EQ(title_reveal_count(c.p, 0.1f, 0.2f), c.n) << c.p;
}

// At p = 0.15 line 1 shows "Quillmot" and three blanks, then the decoy from
// character 11 on; the text is always 30 visible characters.
TEST(TitleReveal, ComposesMessageOverDecoy) {
    const char message[32] = "Quillmot                      ";
    const char decoy[32] = "70 836 4030 5830 7192 7912    ";
    char text[TITLE_SLOT + 1];
    compose_title_text(message, decoy, title_reveal_count(0.15f, 0.1f, 0.2f), text);
    EXPECT_STREQ(text, "Quillmot    5830 7192 7912    ");
    compose_title_text(message, decoy, 0, text);
    EXPECT_STREQ(text, decoy);
    compose_title_text(message, decoy, 32, text);
    EXPECT_STREQ(text, message);
    EXPECT_EQ(std::strlen(text), 30u);
}
