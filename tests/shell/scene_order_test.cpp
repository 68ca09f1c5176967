#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/scene_table.h"
#include "toolkit/pixel_size.h"
#include "toolkit/text.h"

namespace {
// The scenes an order names; each name must be a scene of the table, once.
std::set<std::string> named_scenes(const char* const (&order)[SCENE_INIT_COUNT]) {
    std::set<std::string> named;
    for (const char* name : order) {
        EXPECT_GE(find_scene(name), 0) << name;
        EXPECT_TRUE(named.insert(name).second) << name << " twice";
    }
    return named;
}
}  // namespace

// A misspelt name would silently skip a scene's start-up and shift every
// later scene's random draws; a scene missing from the release order would
// keep its data to the end.
TEST(SceneOrder, BothOrdersNameTheSameScenesOnceEach) {
    const std::set<std::string> started = named_scenes(scene_init_order);
    EXPECT_EQ(started.size(), std::size_t(SCENE_INIT_COUNT));
    EXPECT_EQ(named_scenes(scene_release_order), started);
}

TEST(SceneOrder, UnknownNameFindsNoScene) {
    EXPECT_EQ(find_scene("no such scene"), -1);
    ASSERT_GE(find_scene("fractals"), 0);
    EXPECT_EQ(scene_table[find_scene("fractals")].window.start, 198500);
}

// The set holds one object per row, of the row's own kind.
TEST(SceneOrder, SceneSetFindsScenesByNameAndKind) {
    const Fonts fonts;
    const PixelScale pixels;
    SceneSet scenes(fonts, pixels);
    EXPECT_NE(scenes.find<Scene>("echo stack"), nullptr);
    EXPECT_EQ(scenes.find<Scene>("no such scene"), nullptr);
    EXPECT_EQ(&scenes.at(find_scene("trees")), scenes.find<Scene>("trees"));
}
