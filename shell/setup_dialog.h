#pragma once
// The setup dialog's procedure: resolution, fullscreen, music, Run or Quit.
#include "platform/dialog_host.h"
#include "shell/display_settings.h"

constexpr int SETUP_DIALOG_RESOURCE = 106;

constexpr int ID_RUN = 1006;
constexpr int ID_QUIT = 1007;
constexpr int ID_FULLSCREEN = 1008;
constexpr int ID_MUSIC = 1009;
constexpr int ID_RES_1024X768 = 1013;
constexpr int ID_RES_1280X1024 = 1014;

struct SetupDialogContext {
    DisplaySettings* settings;
    SetupChoices initial;  // what Init checks
};

// The top-left corner that centres a dialog on the desktop.
void centred_position(const ScreenRect& desktop, const ScreenRect& dialog, int* x, int* y);

// context is a SetupDialogContext.
void setup_dialog_proc(DialogHost& host, DialogMessage message, int command, void* context);
