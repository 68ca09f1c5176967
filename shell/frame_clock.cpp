#include "shell/frame_clock.h"

void FrameClock::start() {
    elapsed = 0;
    seek_offset = 0;
    std::int64_t frequency = 0;
    high_resolution = source_.query_performance_frequency(&frequency) && frequency > 0;
    if (high_resolution) {
        start_count = source_.query_performance_counter();
        seconds_per_count = static_cast<float>(1.0 / double(frequency));
    } else {
        start_count = source_.tick_milliseconds();
    }
}

void FrameClock::update() {
    if (high_resolution) {
        const std::int64_t counts = source_.query_performance_counter() - start_count;
        elapsed = static_cast<float>(double(counts) * double(seconds_per_count));
    } else {
        // Unsigned difference: correct across the tick count's wrap.
        const std::uint32_t ms = source_.tick_milliseconds() - static_cast<std::uint32_t>(start_count);
        elapsed = static_cast<float>(double(ms) / 1000.0);
    }
}
