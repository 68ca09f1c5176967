#include "tools/capture/warm_up_plan.h"

#include <algorithm>

#include "tools/capture/frame_rate.h"

void WarmUpPlan::aim_at(std::int64_t target, FrameRate fps) {
    target_ = target;
    for (int i = 0; i < SCENE_COUNT; ++i) {
        const TimeWindow& window = scene_table[i].window;
        const std::int64_t last = std::min(target - 1, first_frame_at(window.end + 1, fps) - 1);
        last_frame_[i] = last >= 0 && frame_time_ms(last, fps) >= window.start ? last : -1;
    }
}

std::uint32_t WarmUpPlan::drawn_in(std::int64_t frame) const {
    std::uint32_t bits = 0;
    for (int i = 0; i < SCENE_COUNT; ++i)
        if (last_frame_[i] == frame) bits |= 1u << i;
    return bits;
}

std::uint32_t WarmUpPlan::unseen_in(std::int64_t frame) const {
    std::uint32_t bits = 0;
    for (int i = 0; i < SCENE_COUNT; ++i) {
        const int forgotten_after = scene_table[i].forgotten_after;
        if (forgotten_after > 0 && last_frame_[i] - frame >= forgotten_after) bits |= 1u << i;
    }
    return bits;
}
