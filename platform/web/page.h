#pragma once
// The page around the show (web/index.html, web/page.js): its parameters,
// its setup form, its keys, its clock and the canvas' frames.
#include <memory>
#include <string>

#include "platform/clock_source.h"
#include "platform/display_window.h"

// What the page's address asks for (?start=MS&nomusic&pause).
struct PageParameters {
    int start_ms = 0;
    bool no_music = false;  // no form, no sound: the show starts at once
    bool pause = false;     // the first frame is held, as after P
};
PageParameters page_parameters();

// The setup form's choices once Run or Quit was pressed (Run is the gesture
// that lets the page play sound); false when the form could not be shown.
struct PageChoices {
    int width = 1024, height = 768;
    bool fullscreen = false;
    bool music = true;
    bool run = true;  // false after Quit
};
bool run_page_form(const PageChoices& initial, PageChoices* chosen);

// The canvas at width x height with its WebGL context and the GL layer
// ready; null with the reason when WebGL 2 is missing.
std::unique_ptr<DisplayWindow> create_page_window(int width, int height, bool fullscreen, std::string* error);

// performance.now() as a microsecond counter.
ClockSource& page_clock_source();

// Shows a message on the page (and on the console).
void report_on_page(const std::string& message);
// Tells the page the show has ended (the form comes back).
void page_show_ended();
