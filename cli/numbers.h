#pragma once
// Numbers on a command line, read strictly as decimals: ASCII digits, for a
// fraction one "." between digits; no sign, no spaces, no hexadecimal
// ("0x10"), no exponent, no "inf" or "nan" (which strtol and strtod take).
#include <string>

// A whole number from low to high.
bool parse_whole_number(const std::string& text, long low, long high, long* value);
// A decimal such as 30, 2.5 or 0.25 (also ".5" and "5.").
bool parse_decimal_number(const std::string& text, double* value);
