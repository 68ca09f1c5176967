// Readable, stable names for parameterised cases. Without a name generator
// gtest numbers a case and prints its parameter's bytes (padding included),
// so a failing case can be neither named nor picked with ctest -R. gtest
// takes letters, digits and '_' only:
//   case_name("B05 left of D12")       B05_left_of_D12
//   case_name("from", 19.25, -1)       from_19p25_m1
//   case_name("value", hex(0x3A))      value_x3A
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace case_names {

// Words: every run of other characters becomes one '_'.
inline std::string name_part(std::string_view text) {
    std::string part;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            part += c;
        else if (!part.empty() && part.back() != '_')
            part += '_';
    }
    while (!part.empty() && part.back() == '_') part.pop_back();
    return part;
}

// Numbers: '-' is written "m", the decimal point "p".
template <typename Number, typename = std::enable_if_t<std::is_arithmetic_v<Number>>>
std::string name_part(Number value) {
    char text[32];
    if constexpr (std::is_floating_point_v<Number>)
        std::snprintf(text, sizeof text, "%g", double(value));
    else
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    std::string part;
    for (const char* c = text; *c != '\0'; ++c) part += *c == '-' ? 'm' : *c == '.' ? 'p' : *c;
    return part;
}

}  // namespace case_names

// An effect or column byte as the tracker shows it: "x3A".
inline std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "x%02X", value);
    return text;
}

// The parts joined by '_'.
template <typename... Parts>
std::string case_name(const Parts&... parts) {
    std::string name;
    ((name += (name.empty() ? "" : "_") + case_names::name_part(parts)), ...);
    return name;
}
