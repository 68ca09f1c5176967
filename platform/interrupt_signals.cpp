#include "platform/interrupt_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace {
std::atomic<int> first_signal{0};
int wake_pipe[2] = {-1, -1};

// Only async-signal-safe calls in here.
void on_interrupt(int signal_number) {
    int none = 0;
    if (!first_signal.compare_exchange_strong(none, signal_number)) {
        // The viewer asks again: whatever is still running is not waited for.
        std::signal(signal_number, SIG_DFL);
        std::raise(signal_number);
        return;
    }
    const int saved_errno = errno;
    const char byte = 1;
    if (wake_pipe[1] >= 0) (void)!write(wake_pipe[1], &byte, 1);
    errno = saved_errno;
}
}  // namespace

void install_interrupt_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    // SDL would otherwise turn the signals into a quit event that nothing
    // reads outside the main loop (during a message box, for one).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal or a lost ssh session: the viewer is gone, the
    // same wish to end; unless nohup made the show outlive its terminal.
    struct sigaction hangup {};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
}

bool interrupt_requested() { return first_signal.load() != 0; }

int interrupt_signal() { return first_signal.load(); }

int interrupt_wake_fd() { return wake_pipe[0]; }
