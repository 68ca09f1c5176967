#pragma once
// The scenes in timeline order, the orders their start-ups and releases run
// in, and the set of scene objects the show draws.
#include <array>
#include <cstdint>
#include <memory>

#include "scenes/scene.h"
#include "shell/timeline.h"
#include "toolkit/parallel_range.h"
#include "toolkit/random.h"

class Fonts;
class PixelScale;

// What the scenes draw with that the show owns: the random generators, the
// fonts, the scale of line widths and point sizes, and the helper threads
// that share the particles' steps of frames only stepped.
struct SceneResources {
    ShowRandom& random;
    const Fonts& fonts;
    const PixelScale& pixels;
    ParallelHelpers& helpers;
};

struct SceneEntry {
    const char* name;
    TimeWindow window;
    // The scene's object; it keeps the resources it draws with.
    std::unique_ptr<Scene> (*make)(const SceneResources& resources);
    // Its frames depend on its progress and start-up data alone, so the
    // start-up rehearsal can draw one without changing later frames.
    bool rehearsed;
    // Set for a scene whose frames are seen only in the next few frames it
    // draws (the echo stack's layers): a frame at least forgotten_after
    // frames of the scene before its next drawn one is never seen, and
    // pass_over keeps only the bookkeeping such a frame changes.
    int forgotten_after;
};

constexpr int SCENE_COUNT = 13;
extern const SceneEntry scene_table[SCENE_COUNT];

// The scenes with data to build and free, by name, in the order their
// start-ups and releases run. The start-up order fixes what the scenes look
// like: several continue the random sequences the previous one left.
constexpr int SCENE_INIT_COUNT = 11;
extern const char* const scene_init_order[SCENE_INIT_COUNT];
extern const char* const scene_release_order[SCENE_INIT_COUNT];

// The row of the scene called name, or -1.
int find_scene(const char* name);

// The bits (1 << row) of the scenes whose windows contain t.
std::uint32_t active_scenes(std::int32_t t);

// One object of each scene and the random generators they draw from, made
// with the set (the generators in their load states), drawing text in the
// given fonts at the given pixel scale; start-up and release are the
// caller's.
class SceneSet {
public:
    SceneSet(const Fonts& fonts, const PixelScale& pixels);
    SceneSet(const SceneSet&) = delete;
    SceneSet& operator=(const SceneSet&) = delete;

    void init();     // every start-up, in scene_init_order
    void release();  // every release, in scene_release_order
    // Renders every scene whose window contains t, in timeline order.
    void render(std::int32_t t);
    // A frame drawn only for the state it leaves: of the scenes whose
    // windows contain t, those whose bit is set in drawn render in full,
    // those set in unseen pass over the frame, the others advance.
    void warm_up(std::int32_t t, std::uint32_t drawn, std::uint32_t unseen);

    Scene& at(int row) { return *scenes_[row]; }
    ShowRandom& random() { return random_; }
    // None are started with the set.
    ParallelHelpers& helpers() { return helpers_; }
    // The scene called name, of type T (null when there is none such).
    template <typename T>
    T* find(const char* name) {
        const int row = find_scene(name);
        return row < 0 ? nullptr : dynamic_cast<T*>(scenes_[row].get());
    }

private:
    ShowRandom random_;
    ParallelHelpers helpers_;
    std::array<std::unique_ptr<Scene>, SCENE_COUNT> scenes_;
};
