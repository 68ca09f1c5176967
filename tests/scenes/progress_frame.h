#pragma once
// Draws one scene alone at a given progress, after the same per-frame
// set-up as the show's main loop (clear to white, 45-degree perspective),
// and reads the picture back.
#include <cstdint>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/offscreen_gl.h"

// The main loop's per-frame state on the show's white background.
inline void set_up_show_frame(int width, int height) {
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

inline std::vector<std::uint8_t> render_progress_frame(OffscreenGL& gl, void (*render)(float), float p) {
    set_up_show_frame(gl.width(), gl.height());
    render(p);
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    return rgba;
}

struct ToneCount {
    int white = 0;
    int pale = 0;     // not white, every channel 200 or more (thin or fogged)
    int reddish = 0;  // red well above green and blue
    int dark = 0;     // grey or black: all channels equal-ish and below 160
    int other = 0;
};

inline ToneCount count_tones(const std::vector<std::uint8_t>& rgba) {
    ToneCount n;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        if (r == 255 && g == 255 && b == 255)
            ++n.white;
        else if (r >= 200 && g >= 200 && b >= 200)
            ++n.pale;
        else if (r - g > 60 && r - b > 60)
            ++n.reddish;
        else if (r < 160 && g < 160 && b < 160 && r - g < 20 && g - r < 20)
            ++n.dark;
        else
            ++n.other;
    }
    return n;
}
