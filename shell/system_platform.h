#pragma once
// The run sequence's platform on this system: the GTK setup dialog from
// the embedded template, the SDL window, the monotonic clock, and failures
// told on stderr and in a message box.
#include "shell/run_sequence.h"

ShowPlatform& system_platform();

// The window's multisampling, as --samples asks for it (before the window
// is made); WindowRequest::automatic_samples by default.
void set_window_samples(int samples);
