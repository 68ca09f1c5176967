#include "tools/oracle/focus_families.h"

namespace oracle {

namespace {

// One row per family: name, what its cells hold, cell filler, instrument
// touch, share of Amiga modules.
constexpr Focus table[] = {
    {"plain", "notes with instrument numbers only: what the other focuses build on", plain_cell, nullptr, 0},
    {"notes", "note delay, key off, Kxx, note cut, instrument numbers alone and with notes", notes_cell, nullptr, 0},
    {"portamento", "tone portamento (3xx, 5xy, Mx) and its memory, new instruments, 9xx, 1xx/2xx", portamento_cell,
     nullptr, 0},
};

}  // namespace

std::span<const Focus> focuses() { return table; }

}  // namespace oracle
