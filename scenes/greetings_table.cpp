// The greetings: row 0 is never shown, rows 1..38 show in pairs.
#include "scenes/greetings.h"

namespace {
// Every name here is invented for the show.
const char greetings_table[GREETING_ROWS][GREETING_ROW_BYTES] = {
    "Vessmark Ensemble",
    "Orvendel Workshop",
    "Skarnwight",
    "Palimvex",
    "The Dunraith Coders",
    "Myrrhaven",
    "Keltobrae Signal",
    "Zaunfeld Collective",
    "Pyrelume",
    "Ostraquine",
    "Velmorrow Labs",
    "Tharnwick & Ashe",
    "Glimmerdusk",
    "Brakkenhold",
    "Sorrowquill",
    "Ixthenal Systems",
    "Halvengrave",
    "Lumenvault",
    "Corvistrand",
    "Nimbrelloch",
    "Quartzmeridian",
    "The Yesterwend Society",
    "Febrilux",
    "Marrowglass",
    "Oaktallow Audio",
    "Rhunvessel",
    "Cinderwhorl",
    "Wexmoor Polygon Works",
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
