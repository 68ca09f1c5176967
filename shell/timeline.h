#pragma once
// The show's schedule: thirteen millisecond windows, one per scene.
#include <cstdint>

struct TimeWindow {
    std::int32_t start;  // first millisecond, inclusive
    std::int32_t end;    // last millisecond, inclusive
};

inline bool window_active(std::int32_t t, TimeWindow w) { return w.start <= t && t <= w.end; }

inline float window_progress(std::int32_t t, TimeWindow w) {
    if (t <= w.start) return 0.0f;
    if (t >= w.end) return 1.0f;
    return static_cast<float>(double(t - w.start) / double(w.end - w.start));
}

// The show ends with the first frame whose time passes this.
constexpr std::int32_t LAST_SHOW_MILLISECOND = 244999;
