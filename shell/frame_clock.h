#pragma once
// The show clock: seconds since start() from the high-resolution counter,
// or from the millisecond tick count where there is no counter.
#include <cstdint>

#include "platform/clock_source.h"

class FrameClock {
public:
    explicit FrameClock(ClockSource& source) : source_(source) {}

    void start();
    void update();
    // Holds the clock: from pause() to resume() update() leaves elapsed at
    // the pause's reading, and resume() takes the time spent paused out of
    // the count, so the clock goes on from where it stopped.
    void pause();
    void resume();
    bool paused() const { return paused_; }
    float milliseconds() const { return elapsed * 1000.0f; }
    void adjust_seek(float delta) { seek_offset = seek_offset + delta; }
    // The show time: milliseconds() plus the seek offset, truncated toward
    // zero, never below 0 (nor above the largest 32-bit count).
    std::int32_t show_milliseconds() const;
    // The seek offset in whole milliseconds (nearest).
    std::int32_t seek_milliseconds() const;
    // Wall time since start() in milliseconds, read now: pauses and the
    // seek offset left out of account (what a frame took to show).
    double running_milliseconds() const;

    bool high_resolution = false;
    float seconds_per_count = 0;
    // The counter reading (or tick count) at start(), kept whole: a float
    // of a large counter value would lose the show's milliseconds.
    std::int64_t start_count = 0;
    float elapsed = 0;      // seconds from start() to the last update()
    float seek_offset = 0;  // seconds, changed by the arrow keys

private:
    std::int64_t reading() const;
    void set_elapsed(std::int64_t reading);

    ClockSource& source_;
    bool paused_ = false;
    std::int64_t paused_at_ = 0;  // the counter reading (or tick count) at pause()
    std::int64_t origin_ = 0;     // the reading at start(), never moved by a pause
    double ms_per_count_ = 0;     // with the counter
};
