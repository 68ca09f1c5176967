// The greetings: row 0 is never shown, rows 1..38 show in pairs.
#include "scenes/greetings.h"

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace {
// Every name here is invented for the show. Each shown name is short
// enough to stay inside the picture, with a margin, while its pair turns
// with the field (tests/scenes/greetings_fit_test.cpp measures them).
const char greetings_table[GREETING_ROWS][GREETING_ROW_BYTES] = {
    "Vessmark Ensemble",
    "Orvendel",
    "Skarnwight",
    "Palimvex",
    "Dunraith",
    "Myrrhaven",
    "Keltobrae",
    "Zaunfeld",
    "Pyrelume",
    "Ostraquine",
    "Velmorrow",
    "Tharnwick",
    "Glimmerdusk",
    "Brakkenhold",
    "Sorrowquill",
    "Ixthenal",
    "Halvengrave",
    "Lumenvault",
    "Corvistrand",
    "Nimbrelloch",
    "Quartzmere",
    "Yesterwend",
    "Febrilux",
    "Marrowglass",
    "Oaktallow",
    "Rhunvessel",
    "Cinderwhorl",
    "Wexmoor",
    "Salteryn",
    "Draumveil",
    "Perihollow",
    "Ambervolt",
    "Thistlecrown",
    "Vorrskaldt",
    "Elbenquay",
    "Mistlewarden",
    "Grauhelm",
    "and everyone",
    "at Harrowmede",
};
}  // namespace

const char* greeting_row(int r) {
    if (r < 0 || r >= GREETING_ROWS) return "";
    return greetings_table[r];
}
// clang-format on
