#pragma once
// One scene's frame, offscreen, set up as the show sets up every frame
// (white clear, smoothing, line width 1, 45 degree perspective at 4/3),
// without the other scenes of the timeline.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
#include <vector>

#include "platform/offscreen_gl.h"

inline std::vector<std::uint8_t> draw_solo_frame(OffscreenGL& gl, void (*render)(float), float p) {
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

// Pixels by tint: near-white pixels count as none of these.
struct TintCount {
    int grey = 0;     // darkened with r, g and b together
    int blue = 0;     // blue clearly above red and green
    int reddish = 0;  // red clearly above green and blue
    int non_white = 0;
};

inline TintCount count_tints(const std::vector<std::uint8_t>& rgba) {
    TintCount n;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        if (r == 255 && g == 255 && b == 255) continue;
        ++n.non_white;
        if (b - r > 25 && b - g > 25)
            ++n.blue;
        else if (r - g > 25 && r - b > 25)
            ++n.reddish;
        else if (r < 200 && g < 200 && b < 200 && r - b < 12 && b - r < 12)
            ++n.grey;
    }
    return n;
}
