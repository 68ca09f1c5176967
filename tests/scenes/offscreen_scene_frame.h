#pragma once
// Draws one scene renderer offscreen with the per-frame state the show's
// main loop sets before its scenes, and summarises the picture.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"

// The main loop's reset: smoothing, white clear, line width 1, depth mask,
// viewport and the 45 degree projection with an identity model-view.
inline void begin_show_frame(int width, int height) {
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(1, 1, 1, 1);
    glLineWidth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.3333333333333333, double(0.01f), 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

struct InkSummary {
    int non_white = 0;   // pixels that are not pure white
    int dark = 0;        // pixels darker than mid grey
    int coloured = 0;    // pixels whose channels differ (not black-on-white)
    long long ink = 0;   // sum over pixels of 255 - red
};

inline InkSummary summarise_ink(const std::vector<std::uint8_t>& rgba) {
    InkSummary s;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        if (r != 255 || g != 255 || b != 255) ++s.non_white;
        if (r < 128) ++s.dark;
        if (r != g || g != b) ++s.coloured;
        s.ink += 255 - r;
    }
    return s;
}

// One show frame of the given renderer at progress p, read back.
inline InkSummary draw_scene_frame(OffscreenGL& gl, void (*render)(float), float p) {
    begin_show_frame(gl.width(), gl.height());
    render(p);
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    return summarise_ink(rgba);
}

// A 160 x 120 offscreen context for scene tests.
inline bool create_scene_context(OffscreenGL& gl, std::string* error) {
    return gl.create(160, 120, error);
}
