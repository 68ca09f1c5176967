#include "shell/frame_clock.h"

#include <cmath>
#include <limits>

void FrameClock::start() {
    paused_ = false;
    elapsed = 0;
    seek_offset = 0;
    std::int64_t frequency = 0;
    high_resolution = source_.query_performance_frequency(&frequency) && frequency > 0;
    if (high_resolution) {
        start_count = source_.query_performance_counter();
        seconds_per_count = static_cast<float>(1.0 / double(frequency));
        ms_per_count_ = 1000.0 / double(frequency);
    } else {
        start_count = source_.tick_milliseconds();
    }
    origin_ = start_count;
}

double FrameClock::running_milliseconds() const {
    if (high_resolution) return double(reading() - origin_) * ms_per_count_;
    return double(static_cast<std::uint32_t>(reading()) - static_cast<std::uint32_t>(origin_));
}

std::int64_t FrameClock::reading() const {
    return high_resolution ? source_.query_performance_counter() : std::int64_t(source_.tick_milliseconds());
}

void FrameClock::set_elapsed(std::int64_t reading) {
    if (high_resolution) {
        const std::int64_t counts = reading - start_count;
        elapsed = static_cast<float>(double(counts) * double(seconds_per_count));
    } else {
        // Unsigned difference: correct across the tick count's wrap.
        const std::uint32_t ms = static_cast<std::uint32_t>(reading) - static_cast<std::uint32_t>(start_count);
        elapsed = static_cast<float>(double(ms) / 1000.0);
    }
}

void FrameClock::update() {
    if (!paused_) set_elapsed(reading());
}

void FrameClock::pause() {
    if (paused_) return;
    paused_at_ = reading();
    set_elapsed(paused_at_);
    paused_ = true;
}

void FrameClock::resume() {
    if (!paused_) return;
    // The tick count may wrap while paused: its unsigned difference is the
    // time spent, and update() compares only the low 32 bits of start_count.
    if (high_resolution)
        start_count += reading() - paused_at_;
    else
        start_count += static_cast<std::uint32_t>(reading() - paused_at_);
    paused_ = false;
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
