#include "tools/oracle/focus_families.h"

namespace oracle {

namespace {

// One row per family: name, what its cells hold, cell filler, instrument
// touch, share of Amiga modules, pattern touch.
constexpr Focus table[] = {
    {"plain", "notes with instrument numbers only: what the other focuses build on", plain_cell, nullptr, 0, nullptr},
    {"notes", "note delay, key off, Kxx, note cut, instrument numbers alone and with notes", notes_cell, nullptr, 0,
     nullptr},
    {"portamento", "tone portamento (3xx, 5xy, Mx) and its memory, new instruments, 9xx, 1xx/2xx", portamento_cell,
     nullptr, 0, nullptr},
    {"finetune", "finetuned samples, E5y, with arpeggio, tone portamento, vibrato, note delay; linear and Amiga",
     finetune_cell, finetune_instrument, 30, nullptr},
    {"tremor", "Txy and T00 across notes and instrument numbers, volumes and slides after it", tremor_cell, nullptr, 0,
     nullptr},
    {"flow", "Bxx, Dxx, E6x, EEx, in pairs on one row, nested and successive loops", flow_cell, nullptr, 0,
     flow_pattern},
};

}  // namespace

std::span<const Focus> focuses() { return table; }

}  // namespace oracle
