#include "cli/interruption.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t interruption = 0;

void note_interruption(int) { interruption = 1; }
}  // namespace

void catch_interruptions() {
    struct sigaction action {};
    action.sa_handler = note_interruption;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // a closed terminal, a lost ssh session
}

bool interrupted() { return interruption != 0; }
