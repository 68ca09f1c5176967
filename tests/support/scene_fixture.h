#pragma once
// A test fixture for one scene drawn alone: a 160 x 120 offscreen context
// and the scene initialised before each test, released after it.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "support/scene_frame.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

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
// type S started up before each test, released after it; a scene that draws
// from the show's generators gets `random`, in its load states.
template <typename S>
class SceneObjectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(create_scene_context(gl, &error)) << error;
        scene.init();
    }
    void TearDown() override { scene.release(); }
    static S make(ShowRandom& random, const PixelScale& pixels) {
        if constexpr (std::is_constructible_v<S, ShowRandom&, const PixelScale&>)
            return S(random, pixels);
        else if constexpr (std::is_constructible_v<S, ShowRandom&>)
            return S(random);
        else
            return S();
    }
    OffscreenGL gl;
    ShowRandom random;
    PixelScale pixels;
    S scene = make(random, pixels);
};
