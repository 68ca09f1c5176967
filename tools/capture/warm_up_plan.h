#pragma once
// Which scenes a warm-up frame draws. The frames before the next one a
// sink wants are drawn only for what they leave behind: the state some
// scenes carry from frame to frame, which every frame advances, and the GL
// settings, which each scene makes the same way whenever it draws. So a
// scene is drawn in full only in the last warm-up frame in which its window
// is open; every GL setting then holds what its last setter left in it,
// exactly as if every frame had been drawn.
#include <cstdint>

#include "shell/scene_table.h"
#include "tools/capture/frame_rate.h"

class WarmUpPlan {
public:
    // Frames before target, at fps, are warm-up frames from now on.
    void aim_at(std::int64_t target, FrameRate fps);
    std::int64_t target() const { return target_; }
    // The scenes (bits as in active_scenes) a warm-up frame draws in full.
    std::uint32_t drawn_in(std::int64_t frame) const;
    // The scenes whose frame is never seen: the scene is next drawn at
    // least its forgotten_after frames later (each scene is drawn next in
    // its last warm-up frame, as long as the target does not move
    // earlier).
    std::uint32_t unseen_in(std::int64_t frame) const;

private:
    std::int64_t target_ = 0;
    std::int64_t last_frame_[SCENE_COUNT] = {};  // -1: not open before target
};
