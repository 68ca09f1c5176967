#pragma once
// The run sequence's platform on this system: the GTK setup dialog from
// the embedded template, the SDL window, the monotonic clock, and failures
// told on stderr and in a message box.
#include <memory>

#include "shell/run_sequence.h"

// window_samples: the window's multisampling as --samples asks for it
// (WindowRequest::automatic_samples by default).
std::unique_ptr<ShowPlatform> make_system_platform(int window_samples);
