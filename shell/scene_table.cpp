#include "shell/scene_table.h"

#include <cstring>
#include <type_traits>

#include "scenes/aggregate.h"
#include "scenes/echo_stack.h"
#include "scenes/fractals.h"
#include "scenes/greetings.h"
#include "scenes/helix_strands.h"
#include "scenes/lorenz_sphere.h"
#include "scenes/newton_grid.h"
#include "scenes/rossler_chords.h"
#include "scenes/streak_flow.h"
#include "scenes/streak_swarm.h"
#include "scenes/title.h"
#include "scenes/trees.h"
#include "scenes/tumbling_solids.h"
#include "toolkit/pixel_size.h"
#include "toolkit/text.h"

namespace {
template <typename T>
std::unique_ptr<Scene> make_scene(const SceneResources& resources) {
    if constexpr (std::is_constructible_v<T, ShowRandom&, const PixelScale&, ParallelHelpers&>)
        return std::make_unique<T>(resources.random, resources.pixels, resources.helpers);
    else if constexpr (std::is_constructible_v<T, ShowRandom&, const PixelScale&>)
        return std::make_unique<T>(resources.random, resources.pixels);
    else if constexpr (std::is_constructible_v<T, ShowRandom&, const Fonts&>)
        return std::make_unique<T>(resources.random, resources.fonts);
    else if constexpr (std::is_constructible_v<T, ShowRandom&>)
        return std::make_unique<T>(resources.random);
    else if constexpr (std::is_constructible_v<T, const Fonts&>)
        return std::make_unique<T>(resources.fonts);
    else
        return std::make_unique<T>();
}
}  // namespace

// One row per scene: name, window, how its object is made, whether the
// start-up rehearsal draws it, and after how many frames a frame of it is
// forgotten (0: never).
// clang-format off
const SceneEntry scene_table[SCENE_COUNT] = {
    {"title",           {0, 29000},       make_scene<TitleScene>, true, 0},
    {"tumbling solids", {27000, 40000},   make_scene<TumblingSolids>, true, 0},
    {"echo stack",      {40000, 66000},   make_scene<EchoStack>, true, ECHO_LAYERS},
    {"newton grid",     {66000, 94000},   make_scene<NewtonGrid>, true, 0},
    {"lorenz sphere",   {93000, 106000},  make_scene<LorenzSphere>, true, 0},
    {"rossler chords",  {105000, 120000}, make_scene<RosslerChords>, true, 0},
    {"aggregate",       {119000, 132000}, make_scene<Aggregate>, true, 0},
    {"greetings",       {132000, 145000}, make_scene<Greetings>, true, 0},
    {"helix strands",   {145000, 159000}, make_scene<HelixStrands>, true, 0},
    {"streak flow",     {159000, 172000}, make_scene<StreakFlow>, false, 0},
    {"trees",           {171000, 199000}, make_scene<BranchingTrees>, true, 0},
    {"fractals",        {198500, 225000}, make_scene<ChaosFractals>, false, 0},
    {"streak swarm",    {225000, 244000}, make_scene<StreakSwarm>, false, 0},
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

int find_scene(const char* name) {
    for (int row = 0; row < SCENE_COUNT; ++row)
        if (std::strcmp(scene_table[row].name, name) == 0) return row;
    return -1;
}

std::uint32_t active_scenes(std::int32_t t) {
    std::uint32_t bits = 0;
    for (int row = 0; row < SCENE_COUNT; ++row)
        if (window_active(t, scene_table[row].window)) bits |= 1u << row;
    return bits;
}

SceneSet::SceneSet(const Fonts& fonts, const PixelScale& pixels) {
    const SceneResources resources{random_, fonts, pixels, helpers_};
    for (int row = 0; row < SCENE_COUNT; ++row) scenes_[row] = scene_table[row].make(resources);
}

void SceneSet::init() {
    for (const char* name : scene_init_order)
        if (const int row = find_scene(name); row >= 0) scenes_[row]->init();
}

void SceneSet::release() {
    for (const char* name : scene_release_order)
        if (const int row = find_scene(name); row >= 0) scenes_[row]->release();
}

void SceneSet::render(std::int32_t t) {
    for (int row = 0; row < SCENE_COUNT; ++row)
        if (window_active(t, scene_table[row].window))
            scenes_[row]->render(window_progress(t, scene_table[row].window));
}

void SceneSet::warm_up(std::int32_t t, std::uint32_t drawn, std::uint32_t unseen) {
    for (int row = 0; row < SCENE_COUNT; ++row) {
        const SceneEntry& entry = scene_table[row];
        if (!window_active(t, entry.window)) continue;
        const float p = window_progress(t, entry.window);
        Scene& scene = *scenes_[row];
        if (drawn & (1u << row))
            scene.render(p);
        else if (entry.forgotten_after > 0 && (unseen & (1u << row)))
            scene.pass_over();
        else
            scene.advance(p);
    }
}
