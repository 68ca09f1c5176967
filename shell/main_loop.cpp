#include "shell/main_loop.h"

#include "shell/timeline.h"

LoopEnd MainLoop::run() {
    for (;;) {
        // Escape is read at the top of every pass, also of passes that only
        // handle a message, so a flood of messages cannot keep the show alive.
        if (window.key_down(Key::Escape)) return LoopEnd::Escape;
        const WindowMessage message = window.peek_message();
        if (message == WindowMessage::Quit) return LoopEnd::Quit;
        if (message == WindowMessage::Other) continue;

        read_keys();
        clock.update();
        t = static_cast<std::int32_t>(clock.milliseconds());
        drawing.draw_frame(t, width, height, overlay());
        window.present();
        if (t > LAST_SHOW_MILLISECOND) return LoopEnd::ShowOver;
    }
}

void MainLoop::read_keys() {
    const double factor = window.key_down(Key::Shift) ? 18 : 1;
    if (window.key_down(Key::Right)) clock.adjust_seek(static_cast<float>(0.05 * factor));
    if (window.key_down(Key::Left)) clock.adjust_seek(static_cast<float>(-0.05 * factor));
    // Toggled in every frame the key reads as down: holding it flickers.
    if (window.key_down(Key::Space)) overlay_visible = !overlay_visible;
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
