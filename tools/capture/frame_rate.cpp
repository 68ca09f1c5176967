#include "tools/capture/frame_rate.h"

#include <cctype>
#include <numeric>

namespace {
constexpr std::int64_t largest_term = 1000000;

// Digits only, at most 9 of them.
bool read_digits(const std::string& text, std::int64_t* value) {
    if (text.empty() || text.size() > 9) return false;
    *value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        *value = *value * 10 + (c - '0');
    }
    return true;
}

// "W.F": the fraction W.F exactly, or the NTSC rate it rounds from.
bool read_decimal(const std::string& text, std::int64_t* num, std::int64_t* den) {
    const std::size_t dot = text.find('.');
    std::int64_t whole = 0, fraction = 0;
    const std::string digits = text.substr(dot + 1);
    if (dot == 0 || !read_digits(text.substr(0, dot), &whole) || digits.size() > 6 || !read_digits(digits, &fraction))
        return false;
    std::int64_t scale = 1;
    for (std::size_t i = 0; i < digits.size(); ++i) scale *= 10;
    const std::int64_t written = whole * scale + fraction;
    // The nearest N * 1000/1001, rounded to the digits given.
    const std::int64_t n = (written * 1001 + 500 * scale) / (1000 * scale);
    const std::int64_t ntsc = (n * 1000 * scale * 2 + 1001) / (1001 * 2);
    if (fraction != 0 && n % 1001 != 0 && ntsc == written) {
        *num = n * 1000;
        *den = 1001;
    } else {
        *num = written;
        *den = scale;
    }
    return true;
}
}  // namespace

bool parse_frame_rate(const std::string& text, FrameRate* rate, std::string* error) {
    std::int64_t num = 0, den = 1;
    const std::size_t slash = text.find('/');
    bool read = false;
    if (slash != std::string::npos)
        read = read_digits(text.substr(0, slash), &num) && read_digits(text.substr(slash + 1), &den);
    else if (text.find('.') != std::string::npos)
        read = read_decimal(text, &num, &den);
    else
        read = read_digits(text, &num);
    if (read && den > 0) {
        const std::int64_t common = std::gcd(num, den);
        if (common > 0) num /= common, den /= common;
    }
    if (!read || den <= 0 || num < den || num > 1000 * den || num > largest_term || den > largest_term) {
        if (error)
            *error =
                "--fps wants frames a second from 1 to 1000, whole (60), a fraction (30000/1001) "
                "or a decimal (29.97), not \"" +
                text + "\"";
        return false;
    }
    *rate = FrameRate(num, den);
    return true;
}

std::string frame_rate_text(FrameRate rate) {
    if (rate.den == 1) return std::to_string(rate.num);
    return std::to_string(rate.num) + "/" + std::to_string(rate.den);
}

std::int64_t frames_in_seconds(FrameRate rate, int seconds) { return rate.num * seconds / rate.den; }

std::int32_t frame_time_ms(std::int64_t frame, FrameRate fps) {
    return static_cast<std::int32_t>(frame * fps.den * 1000 / fps.num);
}

// The time truncated to whole ms reaches ms exactly when the exact time
// n * den * 1000 / num does: n * den * 1000 >= ms * num.
std::int64_t first_frame_at(std::int32_t ms, FrameRate fps) {
    const std::int64_t per_frame = fps.den * 1000;
    return (std::int64_t(ms) * fps.num + per_frame - 1) / per_frame;
}
