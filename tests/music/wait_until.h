#pragma once
// Waits for the feeder thread to reach a state: polls done() for up to two
// seconds and returns its last answer.
#include <chrono>
#include <functional>
#include <thread>

inline bool wait_until(const std::function<bool()>& done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}
