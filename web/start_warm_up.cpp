#include "web/start_warm_up.h"

#include <algorithm>

#include "shell/scene_table.h"
#include "shell/show.h"

namespace {
constexpr std::int64_t FPS = 60;
}

std::int32_t warm_up_frame_time(std::int64_t frame) { return std::int32_t(frame * 1000 / FPS); }

std::int64_t warm_up_first_frame_at(std::int32_t ms) { return (std::int64_t(ms) * FPS + 999) / 1000; }

void warm_up_to(Show& show, std::int32_t start_ms, int width, int height) {
    const std::int64_t target = warm_up_first_frame_at(start_ms);
    // Each scene's last frame before the target (-1: none in its window).
    std::int64_t last[SCENE_COUNT];
    for (int i = 0; i < SCENE_COUNT; ++i) {
        const TimeWindow& window = scene_table[i].window;
        const std::int64_t end = std::min(target - 1, warm_up_first_frame_at(window.end + 1) - 1);
        last[i] = end >= 0 && warm_up_frame_time(end) >= window.start ? end : -1;
    }
    const OverlayInfo overlay;
    for (std::int64_t frame = 0; frame < target; ++frame) {
        std::uint32_t drawn = 0, unseen = 0;
        for (int i = 0; i < SCENE_COUNT; ++i) {
            if (last[i] == frame) drawn |= 1u << i;
            const int forgotten_after = scene_table[i].forgotten_after;
            if (forgotten_after > 0 && last[i] - frame >= forgotten_after) unseen |= 1u << i;
        }
        show.warm_up_frame(warm_up_frame_time(frame), width, height, overlay, drawn, unseen);
    }
}
