#pragma once
// Shrinks a module on which the two peers agree and ours does not: drops
// order positions, channels, rows, cells and their parts, instruments and
// samples and their features, for as long as the disagreement stays.
#include "tools/oracle/differential.h"
#include "tools/xmwriter/xm_writer.h"

#include <functional>

namespace oracle {

// True while the module still shows what is looked for.
using Keeps = std::function<bool(const xmwriter::Module&)>;

// The peers agree on the module and ours does not; with in_a_window, ours
// must differ in one of the windows, not only over the whole render (which
// a module shrunk to a few ticks does for a mere difference of ramps).
Keeps ours_differs(const DifferentialRequest& request, bool in_a_window);

// Whether ours differs in a window of the module, not only over the whole.
bool differs_in_a_window(const xmwriter::Module& module, const DifferentialRequest& request);

// The smallest module found from `module` for which keeps() stays true
// (module itself when nothing can go); tries counts the modules judged.
xmwriter::Module minimise(xmwriter::Module module, const Keeps& keeps, int& tries);

}  // namespace oracle
