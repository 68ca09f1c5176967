#pragma once
// Modal message boxes for the start-up, shown only where a display can be
// reached. Their text is wrapped, so a long reason never makes a box wider
// than the screen. SIGINT, SIGTERM and SIGHUP close a box that waits.
#include <string>
#include <vector>

// Characters per line of a box's text.
constexpr int MESSAGE_BOX_COLUMNS = 60;

// text with its lines broken at spaces so that none is longer than columns
// characters; a word longer than that stands alone on its line. Line breaks
// already in the text are kept.
std::string wrap_text(const std::string& text, int columns);

// An error box with an OK button.
void show_error_box(const char* title, const std::string& text);

// A question with the buttons in order, left to right; Return picks the
// first, Escape the last. Returns the index of the button chosen, or -1
// when no box could be shown, it was closed without a choice, or a signal
// ended it.
int show_choice_box(const char* title, const std::string& text, const std::vector<std::string>& buttons);
