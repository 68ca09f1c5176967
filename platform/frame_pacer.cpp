#include "platform/frame_pacer.h"

#include <cmath>

FramePacer::FramePacer(double refresh_hz, bool driver_syncs)
    : period_ns_(std::llround(1e9 / (refresh_hz > 0 ? refresh_hz : 60.0))), pacing_(!driver_syncs) {}

std::int64_t FramePacer::after_present(std::int64_t now_ns) {
    if (!pacing_) {
        // Most swaps of a synced driver return about a period apart; a long
        // gap (the start-up between the waiting frame and the show) says
        // nothing either way, so only the fast ones are counted.
        if (watched_ > 0 && watched_ <= WATCHED_FRAMES && now_ns - last_ns_ < period_ns_ / 2) ++fast_;
        last_ns_ = now_ns;
        if (++watched_ == WATCHED_FRAMES + 1) pacing_ = fast_ > WATCHED_FRAMES / 2;
        if (!pacing_) return now_ns;
    }
    // One period after the previous deadline; a frame that ran late by more
    // than a period starts a new schedule instead of rushing to catch up.
    next_ns_ = has_next_ ? next_ns_ + period_ns_ : now_ns + period_ns_;
    has_next_ = true;
    if (next_ns_ < now_ns - period_ns_) next_ns_ = now_ns;
    return next_ns_ > now_ns ? next_ns_ : now_ns;
}
