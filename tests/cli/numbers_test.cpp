// Numbers on a command line are decimals as written, nothing strtol or
// strtod would also take.
#include "cli/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, WholeNumbersAreDigitsWithinTheRange) {
    const struct {
        const char* text;
        bool taken;
        long value;
    } cases[] = {
        {"0", true, 0},
        {"245000", true, 245000},
        {"007", true, 7},
        {"245001", false, 0},
        {"", false, 0},
        {"0x10", false, 0},
        {"+5", false, 0},
        {"-0", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"5.0", false, 0},
        {"1e3", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        long value = -1;
        EXPECT_EQ(parse_whole_number(c.text, 0, 245000, &value), c.taken) << '"' << c.text << '"';
        if (c.taken) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(Numbers, DecimalsHaveAtMostOnePointAndNoExponent) {
    const struct {
        const char* text;
        bool taken;
        double value;
    } cases[] = {
        {"30", true, 30},   {"2.5", true, 2.5}, {".5", true, 0.5},   {"5.", true, 5},   {"0.001", true, 0.001},
        {"0x10", false, 0}, {"1e3", false, 0},  {"inf", false, 0},   {"nan", false, 0}, {"-1", false, 0},
        {"+1", false, 0},   {".", false, 0},    {"1.2.3", false, 0}, {" 1", false, 0},  {"", false, 0},
    };
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_EQ(parse_decimal_number(c.text, &value), c.taken) << '"' << c.text << '"';
        if (c.taken) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
