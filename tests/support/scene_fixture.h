#pragma once
// A test fixture for one scene drawn alone: a 160 x 120 offscreen context
// and the scene initialised before each test, released after it.
#include <gtest/gtest.h>

#include <string>

#include "support/scene_frame.h"

template <void (*Init)(), void (*Release)()>
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(create_scene_context(gl, &error)) << error;
        Init();
    }
    void TearDown() override { Release(); }
    OffscreenGL gl;
};

// The same for a scene object: a 160 x 120 offscreen context and a scene of
// type S started up before each test, released after it.
template <typename S>
class SceneObjectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(create_scene_context(gl, &error)) << error;
        scene.init();
    }
    void TearDown() override { scene.release(); }
    OffscreenGL gl;
    S scene;
};
