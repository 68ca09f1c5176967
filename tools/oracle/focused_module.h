#pragma once
// Focused random modules: small and plain (1 to 3 channels, two or three
// instruments of one smooth looped sample each, a moderate tempo, linear
// frequencies unless the family asks for Amiga ones), whose
// cells concentrate one family of behaviours, so that the peers mostly agree
// and where ours does not, the difference points at that family. A family is
// one row of the table in focus_table.cpp: its name, a line for --help and a
// function that fills a cell (focus_families.h), optionally one that adjusts
// each plain instrument and one that adjusts each pattern. The same seed and focus always give the same module.
#include "tools/oracle/random_module.h"

#include <span>
#include <string>
#include <string_view>

namespace oracle {

// Where a cell is, and what the module around it holds.
struct FocusPlace {
    int row = 0, channel = 0;
    int rows = 0;         // of this pattern
    int orders = 0;       // of the module
    int instruments = 0;  // 1 .. instruments exist
    int tempo = 0;        // the module's ticks per row
};

struct Focus {
    const char* name;
    const char* about;  // one line for --help
    void (*fill_cell)(Draw&, xmwriter::Cell&, const FocusPlace&);
    void (*adjust_instrument)(Draw&, xmwriter::Instrument&);  // may be null
    // Share of modules with Amiga frequencies (the peers part on most: their
    // pitches drift apart over a long note), the others linear.
    int amiga_percent;
    // Runs over each pattern once its cells are filled (may be null): for
    // behaviours of several cells, such as effects that meet on one row.
    void (*adjust_pattern)(Draw&, xmwriter::Pattern&, const FocusPlace&);
};

// The table, in the order --help lists it.
std::span<const Focus> focuses();
// nullptr for a name not in the table.
const Focus* find_focus(std::string_view name);
// "  NAME  ABOUT\n" for each focus.
std::string focus_list();

xmwriter::Module focused_module(std::uint64_t seed, const Focus& focus);
// The module of a seed: focused, or random_module(seed) when focus is null.
xmwriter::Module module_of_seed(std::uint64_t seed, const Focus* focus);

// Pieces the families share.
std::uint8_t focus_note(Draw& draw);                                 // octaves 3 to 5
std::uint8_t focus_instrument(Draw& draw, const FocusPlace& place);  // 1 .. instruments
std::uint8_t focus_set_volume(Draw& draw);                           // volume column 0x10 .. 0x50

}  // namespace oracle
