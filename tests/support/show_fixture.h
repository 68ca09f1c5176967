#pragma once
// A test fixture for whole-show frames: a W x H offscreen context with the
// show's start-up resources (textures, fonts, white background) made before
// each test, the show's scene objects, and everything released after it.
#include <gtest/gtest.h>

#include <string>

#include "platform/offscreen_gl.h"
#include "shell/show.h"

template <int W, int H>
class ShowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(W, H, &error)) << error;
        ASSERT_TRUE(show.create_resources(W, H, &error)) << error;
    }
    void TearDown() override { show.release(); }
    OffscreenGL gl;
    Show show;  // its scenes made, not started up
};
