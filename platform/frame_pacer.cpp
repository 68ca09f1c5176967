#include "platform/frame_pacer.h"

#include <cmath>

FramePacer::FramePacer(double refresh_hz, bool driver_syncs)
    : period_ns_(std::llround(1e9 / (refresh_hz > 0 ? refresh_hz : 60.0))), pacing_(!driver_syncs) {}

std::int64_t FramePacer::after_present(std::int64_t now_ns) {
    if (!pacing_) {
        if (watched_ == 0) first_watch_ns_ = now_ns;
        if (++watched_ == WATCHED_FRAMES) {
            const std::int64_t mean = (now_ns - first_watch_ns_) / (WATCHED_FRAMES - 1);
            pacing_ = mean < period_ns_ / 2;
        }
        if (!pacing_) return now_ns;
    }
    // One period after the previous deadline; a frame that ran late by more
    // than a period starts a new schedule instead of rushing to catch up.
    next_ns_ = has_next_ ? next_ns_ + period_ns_ : now_ns + period_ns_;
    has_next_ = true;
    if (next_ns_ < now_ns - period_ns_) next_ns_ = now_ns;
    return next_ns_ > now_ns ? next_ns_ : now_ns;
}
