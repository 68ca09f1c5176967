/*
 * Checks that the first interrupt signal is only noted and makes a descriptor readable, while a
 * second one ends the process. The helper functions are the bodies of the child processes; the
 * report helpers print the state to stderr, and the parent matches that text and the way the child
 * ended.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/interrupt_signals.h"

// Each case runs in a child process of its own: the handlers and the
// request are process-wide and never reset.
namespace {

void report_first_signal(int signal_number) {
    install_interrupt_handlers();
    install_interrupt_handlers();  // a second install changes nothing
    const bool before = interrupt_requested();
    // raise returns after the handler has run in this thread, so the state can be read straight
    // away.
    std::raise(signal_number);
    pollfd wake{interrupt_wake_fd(), POLLIN, 0};
    // With a timeout of 0 a missing wake-up shows as woken=0 instead of hanging the child.
    const bool woken = poll(&wake, 1, 0) == 1;
    std::fprintf(stderr, "before=%d requested=%d signal=%d woken=%d\n", before, interrupt_requested(),
                 interrupt_signal(), woken);
    _exit(0);
}

TEST(InterruptSignalsDeathTest, FirstSignalIsNotedAndWakesAPoller) {
    EXPECT_EXIT(report_first_signal(SIGINT), ::testing::ExitedWithCode(0), "before=0 requested=1 signal=2 woken=1");
    EXPECT_EXIT(report_first_signal(SIGTERM), ::testing::ExitedWithCode(0), "before=0 requested=1 signal=15 woken=1");
    EXPECT_EXIT(report_first_signal(SIGHUP), ::testing::ExitedWithCode(0), "before=0 requested=1 signal=1 woken=1");
}

// nohup: SIGHUP came ignored and stays so.
void report_hangup_under_nohup() {
    // This has to come before the install, which must find SIGHUP already ignored.
    std::signal(SIGHUP, SIG_IGN);
    install_interrupt_handlers();
    std::raise(SIGHUP);
    std::fprintf(stderr, "requested=%d\n", interrupt_requested());
    _exit(0);
}

TEST(InterruptSignalsDeathTest, AnIgnoredHangupStaysIgnored) {
    EXPECT_EXIT(report_hangup_under_nohup(), ::testing::ExitedWithCode(0), "requested=0");
}

void raise_twice() {
    install_interrupt_handlers();
    std::raise(SIGINT);
    std::raise(SIGTERM);
    // Reached only if the second signal did not kill the child; the normal exit then fails the
    // KilledBySignal check.
    _exit(0);
}

// The counterpart of the first test: a descriptor that was readable all the time would pass there
// but fails here.
void report_quiet_state() {
    install_interrupt_handlers();
    pollfd wake{interrupt_wake_fd(), POLLIN, 0};
    const bool woken = poll(&wake, 1, 0) == 1;
    std::fprintf(stderr, "requested=%d signal=%d woken=%d fd_valid=%d\n", interrupt_requested(), interrupt_signal(),
                 woken, interrupt_wake_fd() >= 0);
    _exit(0);
}

TEST(InterruptSignalsDeathTest, SecondSignalEndsTheProcessAtOnce) {
    EXPECT_EXIT(raise_twice(), ::testing::KilledBySignal(SIGTERM), "");
}

TEST(InterruptSignalsDeathTest, NothingIsRequestedWithoutASignal) {
    EXPECT_EXIT(report_quiet_state(), ::testing::ExitedWithCode(0), "requested=0 signal=0 woken=0 fd_valid=1");
}

}  // namespace
