#include "cli/numbers.h"

#include <cerrno>
#include <cstdlib>

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }

// Digits, with at most one "." when fraction is allowed, and a digit somewhere.
bool decimal_form(const std::string& text, bool fraction) {
    bool digits = false, dot = false;
    for (const char c : text) {
        if (digit(c)) {
            digits = true;
        } else if (c == '.' && fraction && !dot) {
            dot = true;
        } else {
            return false;
        }
    }
    return digits;
}
}  // namespace

bool parse_whole_number(const std::string& text, long low, long high, long* value) {
    if (!decimal_form(text, false)) return false;
    errno = 0;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || v < low || v > high) return false;
    *value = v;
    return true;
}

bool parse_decimal_number(const std::string& text, double* value) {
    if (!decimal_form(text, true)) return false;
    // In the "C" locale, which a program keeps unless it calls setlocale.
    *value = std::strtod(text.c_str(), nullptr);
    return true;
}
