#include "cli/interruption.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t interruption = 0;

void note_interruption(int) { interruption = 1; }

// Under nohup SIGHUP comes ignored, and is to stay so: the run is meant to
// outlive its terminal.
bool ignored(int signal_number) {
    struct sigaction now {};
    return sigaction(signal_number, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}
}  // namespace

void catch_interruptions() {
    struct sigaction action {};
    action.sa_handler = note_interruption;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    if (!ignored(SIGHUP)) sigaction(SIGHUP, &action, nullptr);  // a closed terminal, a lost ssh session
}

bool interrupted() { return interruption != 0; }
