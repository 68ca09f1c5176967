#pragma once
// The run sequence's platform on this system: the GTK setup dialog from
// the embedded template, the SDL window, the monotonic clock, and failures
// told on stderr and in a message box.
#include "shell/run_sequence.h"

ShowPlatform& system_platform();
