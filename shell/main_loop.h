#pragma once
// The show's main loop: one window message or one frame per pass, until
// Escape, the quit message, or the frame after the show's last millisecond.
#include <cstdint>

#include "platform/display_window.h"
#include "shell/frame_clock.h"
#include "shell/frame_time_record.h"
#include "shell/show_drawing.h"
#include "shell/show_music.h"

enum class LoopEnd { Escape, Quit, ShowOver };

struct MainLoop {
    DisplayWindow& window;
    FrameClock& clock;
    ShowDrawing& drawing;
    ShowMusic& music;
    int width;
    int height;
    bool music_on;

    bool overlay_visible = false;
    bool paused = false;        // P holds the clock and the music, P again lets them go on
    std::int32_t drawn_t = -1;  // show time and overlay of the last frame drawn
    bool drawn_overlay = false;
    std::int32_t t = 0;  // show time of the last frame, milliseconds
    // How far the music was last put ahead of the clock (ms), and whether
    // an arrow key was down in the last frame.
    std::int32_t music_ahead_ms = 0;
    bool seeking = false;
    int frames_drawn = 0;
    float longest_frame_ms = 0;  // clock time between two frames, at most
    bool sound_loss_told = false;
    FrameTimeRecord* frame_times = nullptr;  // --frame-times: a line per frame shown

    LoopEnd run();

private:
    LoopEnd passes();
    void read_keys();
    void follow_seek_with_music(bool arrow_down);
    void toggle_pause();
    void draw(const OverlayInfo& info);
    bool shows_last_picture(const OverlayInfo& info) const;
    void note_frame_length(float ms);
    OverlayInfo overlay();
    void tell_if_sound_lost();
};
