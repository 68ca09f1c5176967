#pragma once
// A clock source the test sets by hand.
#include <cstdint>

#include "platform/clock_source.h"

class FakeClockSource final : public ClockSource {
public:
    bool query_performance_frequency(std::int64_t* f) override {
        if (!has_counter) return false;
        *f = frequency;
        return true;
    }
    std::int64_t query_performance_counter() override { return counter; }
    std::uint32_t tick_milliseconds() override { return ticks; }

    bool has_counter = true;
    std::int64_t frequency = 1000000000;
    std::int64_t counter = 0;
    std::uint32_t ticks = 0;

    // Moves both sources on by ms milliseconds.
    void advance_ms(double ms) {
        counter += static_cast<std::int64_t>(ms * double(frequency) / 1000.0);
        ticks += static_cast<std::uint32_t>(ms);
    }
};
