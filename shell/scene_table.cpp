#include "shell/scene_table.h"

#include <cstring>

#include "scenes/trees.h"
#include "scenes/tumbling_solids.h"

#include "scenes/title.h"

#include "scenes/aggregate.h"
#include "scenes/fractals.h"
#include "scenes/helix_strands.h"

#include "scenes/echo_stack.h"
#include "scenes/newton_grid.h"
#include "scenes/lorenz_sphere.h"
#include "scenes/rossler_chords.h"

#include "scenes/greetings.h"
#include "scenes/streak_flow.h"
#include "scenes/streak_swarm.h"

// One row per scene; a scene joins the show by filling in its functions:
// name, window, init, render, then advance, release, pass_over, forgotten_after.
// clang-format off
const SceneEntry scene_table[SCENE_COUNT] = {
    {"title",           {0, 29000},       nullptr,              render_title,
     nullptr,              nullptr,                 nullptr,              0},
    {"tumbling solids", {27000, 40000},   init_tumbling_solids, render_tumbling_solids,
     nullptr,              release_tumbling_solids, nullptr,              0},
    {"echo stack",      {40000, 66000},   init_echo_stack,      render_echo_stack,
     advance_echo_stack,   release_echo_stack,      pass_over_echo_stack, ECHO_LAYERS},
    {"newton grid",     {66000, 94000},   init_newton_grid,     render_newton_grid,
     nullptr,              release_newton_grid,     nullptr,              0},
    {"lorenz sphere",   {93000, 106000},  init_lorenz_sphere,   render_lorenz_sphere,
     nullptr,              release_lorenz_sphere,   nullptr,              0},
    {"rossler chords",  {105000, 120000}, init_rossler_chords,  render_rossler_chords,
     nullptr,              release_rossler_chords,  nullptr,              0},
    {"aggregate",       {119000, 132000}, init_aggregate,       render_aggregate,
     nullptr,              release_aggregate,       nullptr,              0},
    {"greetings",       {132000, 145000}, init_greetings,       render_greetings,
     nullptr,              release_greetings,       nullptr,              0},
    {"helix strands",   {145000, 159000}, init_helix_strands,   render_helix_strands,
     nullptr,              release_helix_strands,   nullptr,              0},
    {"streak flow",     {159000, 172000}, init_streak_flow,     render_streak_flow,
     advance_streak_flow,  release_streak_flow,     nullptr,              0},
    {"trees",           {171000, 199000}, init_trees,           render_trees,
     nullptr,              release_trees,           nullptr,              0},
    {"fractals",        {198500, 225000}, nullptr,              render_fractals,
     advance_fractals,     nullptr,                 nullptr,              0},
    {"streak swarm",    {225000, 244000}, init_streak_swarm,    render_streak_swarm,
     advance_streak_swarm, release_streak_swarm,    nullptr,              0},
};
// clang-format on

// The trees draw the first values of the show's generator.
const char* const scene_init_order[SCENE_INIT_COUNT] = {
    "trees",       "tumbling solids", "echo stack", "newton grid",   "lorenz sphere", "rossler chords",
    "streak flow", "streak swarm",    "greetings",  "helix strands", "aggregate",
};
const char* const scene_release_order[SCENE_INIT_COUNT] = {
    "tumbling solids", "echo stack",   "newton grid", "lorenz sphere", "rossler chords", "trees",
    "streak flow",     "streak swarm", "greetings",   "helix strands", "aggregate",
};

const SceneEntry* find_scene(const char* name) {
    for (const SceneEntry& scene : scene_table)
        if (std::strcmp(scene.name, name) == 0) return &scene;
    return nullptr;
}

void init_scenes() {
    for (const char* name : scene_init_order)
        if (const SceneEntry* scene = find_scene(name); scene && scene->init) scene->init();
}

void release_scenes() {
    for (const char* name : scene_release_order)
        if (const SceneEntry* scene = find_scene(name); scene && scene->release) scene->release();
}

void render_scenes(std::int32_t t) {
    for (const SceneEntry& scene : scene_table)
        if (scene.render && window_active(t, scene.window)) scene.render(window_progress(t, scene.window));
}

void warm_up_scenes(std::int32_t t, std::uint32_t drawn, std::uint32_t unseen) {
    for (int i = 0; i < SCENE_COUNT; ++i) {
        const SceneEntry& scene = scene_table[i];
        if (!scene.render || !window_active(t, scene.window)) continue;
        const float p = window_progress(t, scene.window);
        if (drawn & (1u << i))
            scene.render(p);
        else if (scene.pass_over && (unseen & (1u << i)))
            scene.pass_over();
        else if (scene.advance)
            scene.advance(p);
    }
}

std::uint32_t active_scenes(std::int32_t t) {
    std::uint32_t bits = 0;
    for (int i = 0; i < SCENE_COUNT; ++i)
        if (scene_table[i].render && window_active(t, scene_table[i].window)) bits |= 1u << i;
    return bits;
}
