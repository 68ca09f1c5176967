#pragma once
// A test fixture for whole-show frames: a W x H offscreen context with the
// show's start-up resources (textures, fonts, white background) made before
// each test and everything released after it.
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
        ASSERT_TRUE(show_create_resources(W, H, &error)) << error;
    }
    void TearDown() override { show_release(); }
    OffscreenGL gl;
};
