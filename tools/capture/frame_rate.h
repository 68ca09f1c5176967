#pragma once
// The capture's frame rate as an exact fraction, so that NTSC rates such as
// 30000/1001 keep every frame on its exact time: frame n is shown at
// n * den * 1000 / num ms and carries the audio up to frame n + 1's start.
#include <cstdint>
#include <string>

struct FrameRate {
    std::int64_t num = 60;  // frames ...
    std::int64_t den = 1;   // ... per this many seconds; in lowest terms

    constexpr FrameRate() = default;
    constexpr FrameRate(int fps) : num(fps), den(1) {}  // NOLINT: a whole rate
    constexpr FrameRate(std::int64_t n, std::int64_t d) : num(n), den(d) {}
    bool operator==(const FrameRate&) const = default;
};

// Reads "60", "30000/1001" or a decimal. A decimal that is N*1000/1001
// rounded to the digits given stands for that NTSC rate (23.976, 29.97,
// 59.94); any other is taken as written (12.5 is 25/2). The rate must lie
// between 1 and 1000 frames a second. False with a reason otherwise.
bool parse_frame_rate(const std::string& text, FrameRate* rate, std::string* error);

// "60" for a whole rate, else "30000/1001", as ffmpeg reads it too.
std::string frame_rate_text(FrameRate rate);

// Show time of frame n at the rate: n * den * 1000 / num ms, truncated to
// whole ms.
std::int32_t frame_time_ms(std::int64_t frame, FrameRate fps);
// The first frame whose show time is at or after ms.
std::int64_t first_frame_at(std::int32_t ms, FrameRate fps);

// Frames in whole seconds, rounded down (for progress every so often).
std::int64_t frames_in_seconds(FrameRate rate, int seconds);
