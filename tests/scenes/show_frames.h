#pragma once
// Renders show frames offscreen the way the show does, for pixel tests.
#include <cstdint>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/offscreen_gl.h"
#include "shell/show.h"

struct PixelCount {
    int red = 0;    // red, also pink (red blended over white)
    int dark = 0;   // near black
    int blue = 0;   // strongly blue
    int other = 0;  // anything not white
};

inline PixelCount count_pixels(const std::vector<std::uint8_t>& rgba) {
    PixelCount n;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        if (r == 255 && g == 255 && b == 255) continue;
        if (r > g + 60 && r > b + 60)  // red, or red blended over white
            ++n.red;
        else if (r < 90 && g < 90 && b < 90)
            ++n.dark;
        else if (b > 150 && r < 110 && g < 110)
            ++n.blue;
        else
            ++n.other;
    }
    return n;
}

inline bool all_white(const std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t v : rgba)
        if (v != 255) return false;
    return true;
}

// Sets up the show's start-up state (textures, fonts, the white clear
// colour) in the current context.
inline void prepare_show(const OffscreenGL& gl) { show_create_resources(gl.width(), gl.height()); }

// Draws the show frame at time t (scenes whose windows contain t) and
// reads it back.
inline std::vector<std::uint8_t> draw_show_frame_pixels(OffscreenGL& gl, std::int32_t t) {
    show_draw_frame(t, gl.width(), gl.height(), OverlayInfo{});
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    return rgba;
}

// Draws one scene alone at progress p, on the per-frame state the show's
// main loop sets (white clear, viewport, 45 degree perspective), so a test
// does not depend on the neighbouring scenes being initialised.
inline std::vector<std::uint8_t> draw_scene_pixels(OffscreenGL& gl, void (*render)(float), float p) {
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(1, 1, 1, 1);
    glLineWidth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, gl.width(), gl.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.3333333333333333, double(0.01f), 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    render(p);
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    return rgba;
}
