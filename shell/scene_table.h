#pragma once
// The scenes in timeline order, with the order their initialisers and
// release functions run in. A scene that has not been written yet has no
// functions and draws nothing in its window.
#include "shell/timeline.h"

struct SceneEntry {
    const char* name;
    TimeWindow window;
    void (*init)();           // may be null (no data to build)
    void (*render)(float p);  // may be null (scene not in this build)
    // Set for the scenes that carry state from frame to frame (particles,
    // a history of fields, random generators that run on): what one frame
    // of render changes in that state, without drawing. A scene without it
    // draws from its progress alone.
    void (*advance)(float p);
    void (*release)();  // may be null
    // Set for a scene whose frames are seen only in the next few frames it
    // draws (the echo stack's layers): a frame at least forgotten_after
    // frames of the scene before its next drawn one is never seen, and
    // pass_over keeps only the bookkeeping such a frame changes.
    void (*pass_over)();
    int forgotten_after;
};

constexpr int SCENE_COUNT = 13;
extern const SceneEntry scene_table[SCENE_COUNT];

// The scenes with an initialiser and a release function, by name, in the
// order those run. The initialiser order fixes what the scenes look like:
// several initialisers continue the random sequences the previous one left.
constexpr int SCENE_INIT_COUNT = 11;
extern const char* const scene_init_order[SCENE_INIT_COUNT];
extern const char* const scene_release_order[SCENE_INIT_COUNT];

// The row of the scene called name, or null.
const SceneEntry* find_scene(const char* name);

void init_scenes();     // every initialiser, in scene_init_order
void release_scenes();  // every release function, in scene_release_order
// Renders every scene whose window contains t, in timeline order.
void render_scenes(std::int32_t t);
// A frame drawn only for the state it leaves: of the scenes whose windows
// contain t, those whose bit (1 << index) is set in drawn render in full,
// those set in unseen pass over the frame, the other ones that carry state
// advance it, the rest do nothing.
void warm_up_scenes(std::int32_t t, std::uint32_t drawn, std::uint32_t unseen);
// The bits of the scenes whose windows contain t.
std::uint32_t active_scenes(std::int32_t t);
