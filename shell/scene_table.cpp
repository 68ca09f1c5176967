#include "shell/scene_table.h"

#include "scenes/aggregate.h"
#include "scenes/fractals.h"
#include "scenes/helix_strands.h"

// One row per scene; a scene joins the show by filling in its functions.
const SceneEntry scene_table[SCENE_COUNT] = {
    {"title", {0, 29000}, nullptr, nullptr, nullptr},
    {"tumbling solids", {27000, 40000}, nullptr, nullptr, nullptr},
    {"echo stack", {40000, 66000}, nullptr, nullptr, nullptr},
    {"newton grid", {66000, 94000}, nullptr, nullptr, nullptr},
    {"lorenz sphere", {93000, 106000}, nullptr, nullptr, nullptr},
    {"rossler chords", {105000, 120000}, nullptr, nullptr, nullptr},
    {"aggregate", {119000, 132000}, init_aggregate, render_aggregate, release_aggregate},
    {"greetings", {132000, 145000}, nullptr, nullptr, nullptr},
    {"helix strands", {145000, 159000}, init_helix_strands, render_helix_strands, release_helix_strands},
    {"streak flow", {159000, 172000}, nullptr, nullptr, nullptr},
    {"trees", {171000, 199000}, nullptr, nullptr, nullptr},
    {"fractals", {198500, 225000}, nullptr, render_fractals, nullptr},
    {"streak swarm", {225000, 244000}, nullptr, nullptr, nullptr},
};

// trees, tumbling solids, echo stack, newton grid, lorenz, rossler,
// streak flow, streak swarm, greetings, helix strands, aggregate
const int scene_init_order[SCENE_INIT_COUNT] = {10, 1, 2, 3, 4, 5, 9, 12, 7, 8, 6};
// tumbling solids, echo stack, newton grid, lorenz, rossler, trees,
// streak flow, streak swarm, greetings, helix strands, aggregate
const int scene_release_order[SCENE_INIT_COUNT] = {1, 2, 3, 4, 5, 10, 9, 12, 7, 8, 6};

void init_scenes() {
    for (int index : scene_init_order)
        if (scene_table[index].init) scene_table[index].init();
}

void release_scenes() {
    for (int index : scene_release_order)
        if (scene_table[index].release) scene_table[index].release();
}

void render_scenes(std::int32_t t) {
    for (const SceneEntry& scene : scene_table)
        if (scene.render && window_active(t, scene.window))
            scene.render(window_progress(t, scene.window));
}
