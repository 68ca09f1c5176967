#include "platform/interrupt_signals.h"

#include <SDL.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>

namespace {
// The only state at namespace scope, and the least a handler can do with:
// the atomic decides which signal came first (a second one ends the
// process), and the handler has no other way to learn where to write the
// wake-up that ends a poll() on another thread (a signal may be delivered
// to any thread; SDL and GTK run threads of their own). The descriptor is
// set once, before the handler is installed, and never changes after.
std::atomic<int> first_signal{0};
int wake_fd = -1;  // an eventfd: readable from the first signal on

static_assert(std::atomic<int>::is_always_lock_free, "the handler's atomic must be signal-safe");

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
    const std::uint64_t one = 1;
    if (wake_fd >= 0) (void)!write(wake_fd, &one, sizeof one);
    errno = saved_errno;
}

bool handler_installed() {
    struct sigaction now {};
    return sigaction(SIGINT, nullptr, &now) == 0 && now.sa_handler == on_interrupt;
}
}  // namespace

void install_interrupt_handlers() {
    if (handler_installed()) return;
    wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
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

int interrupt_wake_fd() { return wake_fd; }
