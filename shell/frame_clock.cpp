#include "shell/frame_clock.h"

#include <cmath>
#include <limits>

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

namespace {
std::int32_t clamped_ms(double ms) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    if (!(ms > 0)) return 0;
    if (ms >= largest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(ms);
}
}  // namespace

std::int32_t FrameClock::show_milliseconds() const {
    return clamped_ms(double(milliseconds()) + double(seek_offset) * 1000.0);
}

std::int32_t FrameClock::seek_milliseconds() const {
    const double ms = std::round(double(seek_offset) * 1000.0);
    return ms < 0 ? -clamped_ms(-ms) : clamped_ms(ms);
}
