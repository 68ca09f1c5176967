#pragma once
// SIGINT, SIGTERM and SIGHUP as the viewer's wish to end the program. A handler of
// our own only notes the request; the show then ends the way closing its
// window ends it (with the normal shutdown), and the start-up stops at its
// next step. A second signal while the first is still being acted on ends
// the process at once, as if no handler were installed.

// Installs the handler for the three signals (later calls do nothing) and
// keeps SDL from installing handlers of its own. SIGHUP stays ignored when
// it came so (under nohup).
void install_interrupt_handlers();

// True once one of them has arrived.
bool interrupt_requested();

// The signal that arrived first, or 0.
int interrupt_signal();

// A descriptor that becomes readable once a signal has arrived, for loops
// that wait in poll(); -1 before install_interrupt_handlers.
int interrupt_wake_fd();
