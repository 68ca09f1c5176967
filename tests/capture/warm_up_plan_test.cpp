#include <gtest/gtest.h>

#include "shell/scene_table.h"
#include "tools/capture/frame_loop.h"
#include "tools/capture/warm_up_plan.h"

namespace {
int scene_index(const char* name) {
    for (int i = 0; i < SCENE_COUNT; ++i)
        if (std::string(scene_table[i].name) == name) return i;
    return -1;
}

// The frames, before target, in which each scene is drawn in full.
std::vector<std::vector<std::int64_t>> drawn_frames(std::int64_t target, int fps) {
    WarmUpPlan plan;
    plan.aim_at(target, fps);
    std::vector<std::vector<std::int64_t>> frames(SCENE_COUNT);
    for (std::int64_t f = 0; f < target; ++f)
        for (int i = 0; i < SCENE_COUNT; ++i)
            if (plan.drawn_in(f) & (1u << i)) frames[i].push_back(f);
    return frames;
}
}  // namespace

// Each scene whose window opened before the wanted frame is drawn once,
// in the last frame before it that lies in its window; the others never.
TEST(WarmUpPlan, DrawsEachSceneInItsLastOpenFrame) {
    const int fps = 60;
    const std::int64_t target = first_frame_at(200000, fps);
    const auto frames = drawn_frames(target, fps);
    for (int i = 0; i < SCENE_COUNT; ++i) {
        const TimeWindow& w = scene_table[i].window;
        if (w.start >= 200000) {
            EXPECT_TRUE(frames[i].empty()) << scene_table[i].name;
            continue;
        }
        ASSERT_EQ(frames[i].size(), 1u) << scene_table[i].name;
        const std::int64_t f = frames[i][0];
        EXPECT_TRUE(window_active(frame_time_ms(f, fps), w)) << scene_table[i].name;
        EXPECT_TRUE(f + 1 == target || frame_time_ms(f + 1, fps) > w.end) << scene_table[i].name;
    }
    EXPECT_EQ(frames[scene_index("fractals")][0], target - 1);
    EXPECT_EQ(frames[scene_index("trees")][0], first_frame_at(199001, fps) - 1);
}

TEST(WarmUpPlan, NothingBeforeTheFirstFrame) {
    const auto frames = drawn_frames(0, 60);
    for (const auto& f : frames) EXPECT_TRUE(f.empty());
    // A window that touches the wanted frame's time from before: the title
    // (to 29000 ms) is drawn in the frame before 29000 ms, still in it.
    const auto at_title_end = drawn_frames(first_frame_at(29001, 60), 60);
    EXPECT_EQ(at_title_end[scene_index("title")].size(), 1u);
}

// Only the echo stack forgets its frames: one of its frames is passed over
// when it lies at least its depth before the frame the scene is drawn in
// next (its last warm-up frame), whether the wanted frame lies inside its
// window or long after it.
TEST(WarmUpPlan, PassesOverTheEchoFramesNoLaterDrawShows) {
    const int fps = 60;
    const int echo = scene_index("echo stack");
    const TimeWindow& window = scene_table[echo].window;
    for (const std::int32_t ms : {40100, 52000, 200000}) {
        const std::int64_t target = first_frame_at(ms, fps);
        WarmUpPlan plan;
        plan.aim_at(target, fps);
        const std::int64_t drawn = drawn_frames(target, fps)[echo].at(0);
        int unseen = 0;
        for (std::int64_t f = 0; f < target; ++f) {
            const std::uint32_t bits = plan.unseen_in(f);
            EXPECT_EQ(bits & ~(1u << echo), 0u) << "frame " << f;
            if (!window_active(frame_time_ms(f, fps), window)) continue;
            const bool passed = bits & (1u << echo);
            EXPECT_EQ(passed, drawn - f >= scene_table[echo].forgotten_after) << ms << " ms, frame " << f;
            unseen += passed ? 1 : 0;
        }
        EXPECT_EQ(unseen > 0, ms != 40100) << ms << " ms";
    }
}
