#pragma once
// Scene and show frames drawn offscreen the way the show draws them, and
// the pixel summaries the scene tests judge them by. Shared by the scene
// tests and the scene benchmarks.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "scenes/scene.h"
#include "shell/scene_table.h"
#include "shell/show.h"
#include "toolkit/vec3.h"

// A 160 x 120 offscreen context for scene tests.
inline bool create_scene_context(OffscreenGL& gl, std::string* error) { return gl.create(160, 120, error); }

// The main loop's per-frame state on the show's white background, set
// explicitly: a scene drawn alone needs no show start-up first.
inline void begin_scene_frame(const OffscreenGL& gl, const PixelScale& pixels = PixelScale()) {
    show_begin_frame(gl.width(), gl.height(), Vec3(1, 1, 1), pixels);
}

inline std::vector<std::uint8_t> read_frame(OffscreenGL& gl) {
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    return rgba;
}

// Draws one scene alone at progress p, so a test does not depend on the
// neighbouring scenes being initialised, and reads it back.
inline std::vector<std::uint8_t> draw_scene_pixels(OffscreenGL& gl, void (*render)(float), float p) {
    begin_scene_frame(gl);
    render(p);
    return read_frame(gl);
}

inline std::vector<std::uint8_t> draw_scene_pixels(OffscreenGL& gl, Scene& scene, float p,
                                                   const PixelScale& pixels = PixelScale()) {
    begin_scene_frame(gl, pixels);
    scene.render(p);
    return read_frame(gl);
}

// Sets up the show's start-up state (textures, fonts, the white clear
// colour) in the current context.
inline void prepare_show(Show& show, const OffscreenGL& gl) { show.create_resources(gl.width(), gl.height()); }

// Draws the show frame at time t (scenes whose windows contain t) and
// reads it back.
inline std::vector<std::uint8_t> draw_show_frame_pixels(OffscreenGL& gl, Show& show, std::int32_t t) {
    show.draw_frame(t, gl.width(), gl.height(), OverlayInfo{});
    return read_frame(gl);
}

inline bool all_white(const std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t v : rgba)
        if (v != 255) return false;
    return true;
}

// --- Pixel summaries. Each scene test family counts its own categories;
// the thresholds differ on purpose and are kept apart. ---

// Red, dark and blue marks on white (the greetings and streak scenes).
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

// Pixels by tint: near-white pixels count as none of these (the trees and
// tumbling solids scenes).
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

// Black ink on white (the grid and attractor scenes).
struct InkSummary {
    int non_white = 0;  // pixels that are not pure white
    int dark = 0;       // pixels darker than mid grey
    int coloured = 0;   // pixels whose channels differ (not black-on-white)
    long long ink = 0;  // sum over pixels of 255 - red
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

// One frame of the given renderer at progress p, summarised as ink.
inline InkSummary draw_scene_frame(OffscreenGL& gl, void (*render)(float), float p) {
    return summarise_ink(draw_scene_pixels(gl, render, p));
}
inline InkSummary draw_scene_frame(OffscreenGL& gl, Scene& scene, float p) {
    return summarise_ink(draw_scene_pixels(gl, scene, p));
}

// Tones from white to dark (the growth scenes: helix strands, aggregate,
// fractals).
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
