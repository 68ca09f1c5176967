#pragma once
// The viewer's choices from the setup dialog.

struct DisplaySettings {
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool music = true;
    bool run = false;  // the viewer pressed Run
};

// What the dialog starts with checked (and what --no-dialog runs with).
struct SetupChoices {
    int width = 1024;
    int height = 768;
    bool fullscreen = true;
    bool music = true;
};
