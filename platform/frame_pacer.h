#pragma once
// Keeps the show from drawing faster than the display refreshes where the
// driver gives no vertical sync. When the driver claims to sync, the first
// frames are watched: swaps returning far faster than the refresh period
// mean the claim is empty (Mesa's software renderer under Xvfb), and the
// pacer takes over.
#include <cstdint>

class FramePacer {
public:
    FramePacer(double refresh_hz, bool driver_syncs);

    // Called right after each swap with the current time in nanoseconds;
    // returns the time to wait until before the next frame starts (now when
    // there is nothing to wait for).
    std::int64_t after_present(std::int64_t now_ns);

    bool pacing() const { return pacing_; }
    std::int64_t period_ns() const { return period_ns_; }

    // Frame intervals watched before deciding whether the driver syncs.
    static constexpr int WATCHED_FRAMES = 30;

private:
    std::int64_t period_ns_;
    bool pacing_;
    int watched_ = 0;  // presents seen while deciding
    int fast_ = 0;     // intervals far shorter than a period
    std::int64_t last_ns_ = 0;
    std::int64_t next_ns_ = 0;
    bool has_next_ = false;
};
