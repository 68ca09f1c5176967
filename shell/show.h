#pragma once
// The drawing side of the run sequence, shared by the show's window and the
// capture tool: start-up resources, the waiting frame, one show frame, and
// the release at the end. Everything here runs on the thread that owns the
// current GL context; buffer swaps are the caller's.
#include <cstdint>
#include <string>

#include "shell/scene_table.h"
#include "toolkit/pixel_size.h"
#include "toolkit/text.h"
#include "toolkit/textures.h"
#include "toolkit/vec3.h"

// What the debug overlay prints besides the show time.
struct OverlayInfo {
    bool visible = false;
    bool music = false;  // with music off only the "aika" line is drawn
    int order = 0;
    int row = 0;
};

// The state every show frame starts from: point and line smoothing, line
// width 1, the depth mask on, the picture cleared to background, the
// viewport, the 45 degree perspective at 4/3 and an identity model-view.
// Line width 1 is in the pixels of `pixels`.
void show_begin_frame(int width, int height, const Vec3& background, const PixelScale& pixels = PixelScale());

// Everything the show draws with: the start-up textures, the fonts, the
// background colour and the scenes (with the random generators they draw
// from). Made empty; create_resources and init_scenes fill it.
class Show {
public:
    Show() : scenes_(fonts_, pixels_) {}
    Show(const Show&) = delete;
    Show& operator=(const Show&) = delete;

    // Start-up steps after the window (and the music) exist: textures,
    // fonts, clear colour. width is the picture width the bitmap font scales
    // with. False when the show's typeface (or any usable substitute) cannot
    // be found; *error then names the missing font and nothing was created.
    bool create_resources(int width, int height, std::string* error = nullptr);
    // The "please wait..." frame, drawn but not swapped.
    void draw_waiting_frame(int width, int height) const;
    // Every scene start-up, in the show's fixed order, then a rehearsal of
    // the scenes' drawing that the picture does not keep (scene_rehearsal.h).
    void init_scenes();
    // One frame of the show at time t: show_begin_frame on the show's clear
    // colour, the scenes whose windows contain t, the overlay.
    void draw_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay);
    // A frame of the show at time t drawn only for the state it leaves for
    // later frames. The scenes in drawn (bits as in active_scenes) render in
    // full, with the frame's start and the overlay around them, and the
    // frame is flushed so that such frames do not pile up in the renderer;
    // the other scenes only advance the state they carry (or pass over the
    // frame, those in unseen), and nothing is drawn when drawn names none of
    // the scenes active at t.
    void warm_up_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay, std::uint32_t drawn,
                       std::uint32_t unseen);
    // The scenes' releases, then the textures and fonts, in the show's
    // fixed order.
    void release();
    // The textures and fonts alone (for a picture drawn without the scenes).
    void release_resources();

    // How the scenes' line widths and point sizes are drawn (the plain
    // picture's unless it is drawn larger); set before drawing.
    void set_pixel_scale(const PixelScale& pixels) { pixels_ = pixels; }

    SceneSet& scenes() { return scenes_; }
    const Fonts& fonts() const { return fonts_; }
    const StartUpTextures& textures() const { return textures_; }

private:
    void draw_overlay(std::int32_t t, const OverlayInfo& overlay) const;

    StartUpTextures textures_;
    Fonts fonts_;
    PixelScale pixels_;
    // (0, 0, 0) at load, white from start-up on: the background of the show.
    Vec3 clear_colour_;
    SceneSet scenes_;
};
