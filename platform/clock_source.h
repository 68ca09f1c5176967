#pragma once
// The system's time sources for the frame clock: a high-resolution counter
// and a millisecond tick count as the fallback when there is no counter.
#include <cstdint>
#include <memory>

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Counts per second of the high-resolution counter; false when there is none.
    virtual bool query_performance_frequency(std::int64_t* frequency) = 0;
    virtual std::int64_t query_performance_counter() = 0;
    // Milliseconds from an arbitrary origin, wrapping at 2^32.
    virtual std::uint32_t tick_milliseconds() = 0;
};

// The monotonic system clock: nanosecond counter, millisecond ticks.
std::unique_ptr<ClockSource> make_system_clock_source();
