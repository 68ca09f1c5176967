#pragma once
// What the GL layer handed to WebGL, recorded instead of drawn.
#include <vector>

#include "platform/web/gl_backend.h"

struct RecordedDraw {
    WebGlDrawState state;
    std::vector<WebGlVertex> vertices;
};

struct FakeWebGl {
    std::vector<RecordedDraw> draws;
    int clears = 0;
};

FakeWebGl& fake_webgl();
// Every vertex drawn since the last call, in order.
std::vector<WebGlVertex> take_vertices();
