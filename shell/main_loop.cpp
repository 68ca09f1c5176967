#include "shell/main_loop.h"

#include <cstdio>

#include "shell/scene_table.h"
#include "shell/timeline.h"

LoopEnd MainLoop::run() {
    const LoopEnd end = passes();
    if (frame_times) frame_times->frames_end(clock.running_milliseconds());
    return end;
}

LoopEnd MainLoop::passes() {
    for (;;) {
        // Escape is read at the top of every pass, also of passes that only
        // handle a message, so a flood of messages cannot keep the show alive.
        if (window.key_down(Key::Escape)) return LoopEnd::Escape;
        const WindowMessage message = window.peek_message();
        if (message == WindowMessage::Quit) return LoopEnd::Quit;
        if (message == WindowMessage::Other) continue;

        read_keys();
        const float previous_ms = clock.milliseconds();
        clock.update();
        note_frame_length(clock.milliseconds() - previous_ms);
        t = clock.show_milliseconds();
        const OverlayInfo info = overlay();
        const bool drawn = !paused || !shows_last_picture(info);
        if (frame_times) frame_times->frame_begins(t, clock.running_milliseconds(), drawn ? active_scenes(t) : 0);
        if (drawn) draw(info);
        window.present();
        ++frames_drawn;
        if (music_on) tell_if_sound_lost();
        if (t > LAST_SHOW_MILLISECOND) return LoopEnd::ShowOver;
    }
}

void MainLoop::draw(const OverlayInfo& info) {
    drawing.draw_frame(t, width, height, info);
    drawn_t = t;
    drawn_overlay = info.visible;
}

// Paused, a frame of the same time and overlay is not drawn again but the
// last picture shown once more: some scenes move on with every frame drawn
// (echo layers, particles), and they too stand still.
bool MainLoop::shows_last_picture(const OverlayInfo& info) const {
    return t == drawn_t && info.visible == drawn_overlay;
}

// The pictures go on; the viewer hears why the sound stopped, once.
void MainLoop::tell_if_sound_lost() {
    if (sound_loss_told || !music.sound_lost()) return;
    sound_loss_told = true;
    std::fputs("nolvemarisca: the sound device was lost; the show goes on without sound\n", stderr);
}

void MainLoop::read_keys() {
    const double factor = window.key_down(Key::Shift) ? 18 : 1;
    const bool right = window.key_down(Key::Right);
    const bool left = window.key_down(Key::Left);
    if (right) clock.adjust_seek(static_cast<float>(0.05 * factor));
    if (left) clock.adjust_seek(static_cast<float>(-0.05 * factor));
    follow_seek_with_music(right || left);
    // Toggled in every frame the key reads as down: holding it flickers.
    if (window.key_down(Key::Space)) overlay_visible = !overlay_visible;
    // Once per press, unlike Space.
    if (window.key_pressed(Key::Pause)) toggle_pause();
}

// Pictures and music stop together and go on together; the arrows still
// move the show while paused.
void MainLoop::toggle_pause() {
    paused = !paused;
    if (paused) {
        clock.pause();
        if (music_on) music.set_paused(true);
    } else {
        if (music_on) music.set_paused(false);
        clock.resume();
    }
}

// The longest gap between the clock readings of two frames (--report-time).
void MainLoop::note_frame_length(float ms) {
    if (frames_drawn > 0 && ms > longest_frame_ms) longest_frame_ms = ms;
}

// The music keeps playing while an arrow is held and moves to the new time
// once both are released: one seek per gesture, not one per frame.
void MainLoop::follow_seek_with_music(bool arrow_down) {
    if (arrow_down) {
        seeking = true;
        return;
    }
    if (!seeking) return;
    seeking = false;
    const std::int32_t ahead = clock.seek_milliseconds();
    if (music_on && ahead != music_ahead_ms) music.seek(ahead);
    music_ahead_ms = ahead;
}

OverlayInfo MainLoop::overlay() {
    OverlayInfo info;
    info.visible = overlay_visible;
    info.music = music_on;
    if (overlay_visible && music_on) {
        info.order = music.current_order();
        info.row = music.current_row();
    }
    return info;
}
