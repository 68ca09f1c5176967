#include <chrono>

#include "platform/clock_source.h"

namespace {
class SteadyClockSource final : public ClockSource {
public:
    bool query_performance_frequency(std::int64_t* frequency) override {
        *frequency = 1000000000;
        return true;
    }
    std::int64_t query_performance_counter() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::uint32_t tick_milliseconds() override {
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }
};
}  // namespace

std::unique_ptr<ClockSource> make_system_clock_source() { return std::make_unique<SteadyClockSource>(); }
