#pragma once
// The differential verdict on one module: do the two peers (libxmp in its
// FastTracker 2 mode, libopenmpt with that tracker's emulation) agree with
// each other, and does our player agree with them?
#include "tools/oracle/rendition.h"

#include <string>

namespace oracle {

struct DifferentialRequest {
    double seconds = 4;       // rendered and compared
    double window = 0.25;     // seconds of each window compared on its own
    double threshold = 0.99;  // correlation that counts as the same sound
    std::string profile = "tracker";
};

struct Agreement {
    bool same = true;
    std::string why;           // empty when same
    double worst = 1;          // lowest correlation, whole render or window
    double first_window = -1;  // seconds: start of the first window below the threshold
};

struct Verdict {
    bool loaded = false;  // all three load
    Agreement peers;      // libxmp against libopenmpt
    Agreement ours;       // ours against both (meaningful when the peers agree)
};

// Renders the module with all three players and compares them.
Verdict judge(const Bytes& module, const DifferentialRequest& request);

// Two renditions: the same row walk over their common part, and the sound
// correlating at least the threshold over the whole and in every window.
Agreement agreement(const Rendition& a, const Rendition& b, const DifferentialRequest& request);

}  // namespace oracle

namespace oracle {

// Window by window: the correlation of each pair and each player's level
// (RMS of the left side), one line a window, for a closer look at a module.
std::string window_table(const Bytes& module, const DifferentialRequest& request);

}  // namespace oracle
