#include "shell/setup_dialog.h"

void centred_position(const ScreenRect& desktop, const ScreenRect& dialog, int* x, int* y) {
    *x = desktop.right / 2 - (dialog.right - dialog.left) / 2;
    *y = desktop.bottom / 2 - (dialog.bottom - dialog.top) / 2;
}

namespace {

void init_dialog(DialogHost& host, const SetupChoices& initial) {
    ScreenRect desktop;
    if (host.desktop_rect(&desktop)) {
        int x = 0, y = 0;
        centred_position(desktop, host.dialog_rect(), &x, &y);
        host.move_dialog(x, y);
    }
    host.show_and_focus();
    const bool large = initial.width == 1280;
    host.set_check(large ? ID_RES_1280X1024 : ID_RES_1024X768, true);
    if (initial.fullscreen) host.set_check(ID_FULLSCREEN, true);
    if (initial.music) host.set_check(ID_MUSIC, true);
}

// Only the checked bit counts: a control that also has the focus or is
// being pushed is still checked.
bool checked(DialogHost& host, int id) { return (host.button_state(id) & BUTTON_STATE_CHECKED) != 0; }

void run_pressed(DialogHost& host, DisplaySettings& settings) {
    if (checked(host, ID_RES_1280X1024)) {
        settings.width = 1280;
        settings.height = 1024;
    }
    if (checked(host, ID_RES_1024X768)) {
        settings.width = 1024;
        settings.height = 768;
    }
    settings.music = checked(host, ID_MUSIC);
    settings.fullscreen = checked(host, ID_FULLSCREEN);
    settings.run = true;
    host.end_dialog(0);
}

}  // namespace

void setup_dialog_proc(DialogHost& host, DialogMessage message, int command, void* context) {
    auto& setup = *static_cast<SetupDialogContext*>(context);
    switch (message) {
    case DialogMessage::Init: init_dialog(host, setup.initial); break;
    case DialogMessage::Command:
        if (command == ID_RUN) {
            run_pressed(host, *setup.settings);
        } else if (command == ID_QUIT) {
            setup.settings->run = false;
            host.send_close();
        }
        break;  // everything else, Enter and Escape too, is ignored
    case DialogMessage::Close: host.end_dialog(0); break;
    }
}
