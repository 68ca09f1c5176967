#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/scene_table.h"

namespace {
// Each order names every scene that has an initialiser or a release
// function exactly once, and no other: a misspelt name would silently skip
// a scene's start-up and shift every later scene's random draws.
void expect_names_every_scene_with_data_once(const char* const (&order)[SCENE_INIT_COUNT]) {
    std::set<std::string> named;
    for (const char* name : order) {
        const SceneEntry* scene = find_scene(name);
        ASSERT_NE(scene, nullptr) << name;
        EXPECT_TRUE(scene->init && scene->release) << name;
        EXPECT_TRUE(named.insert(name).second) << name << " twice";
    }
    for (const SceneEntry& scene : scene_table)
        if (scene.init || scene.release) {
            EXPECT_EQ(named.count(scene.name), 1u) << scene.name;
        }
}
}  // namespace

TEST(SceneOrder, InitialiserOrderNamesEachSceneWithDataOnce) {
    expect_names_every_scene_with_data_once(scene_init_order);
}

TEST(SceneOrder, ReleaseOrderNamesEachSceneWithDataOnce) {
    expect_names_every_scene_with_data_once(scene_release_order);
}

TEST(SceneOrder, UnknownNameFindsNoScene) {
    EXPECT_EQ(find_scene("no such scene"), nullptr);
    ASSERT_NE(find_scene("fractals"), nullptr);
    EXPECT_EQ(find_scene("fractals")->window.start, 198500);
}
