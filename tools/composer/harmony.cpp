/*
 * Holds the song's chords as constant tables and finds the one for a given bar by wrapping the bar
 * number around its progression. Lookups return references to these static chords, so nothing is
 * copied and a result stays valid while the program runs. The note-writing parts pick voices by
 * array position, so the order of the pitches within a chord decides which channel or step plays
 * them.
 */
#include "tools/composer/harmony.h"

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace composer {
namespace {

// Semitones above C, for use as the second argument of pitch().
enum : int { C = 0, Cs = 1, D = 2, E = 4, F = 5, G = 7, A = 9, Bb = 10 };

// Fields follow the order of Chord: bass, pad, arp, strings, major. Here the bass is 2 * 12 + 2 =
// 26 and the pad is 38, 45, 48 and 53.
const Chord d_minor{pitch(2, D), {pitch(3, D), pitch(3, A), pitch(4, C), pitch(4, F)},
                    {pitch(4, D), pitch(4, F), pitch(4, A), pitch(5, C)}, {pitch(3, A), pitch(4, D), pitch(4, F)}, false};
const Chord b_flat{pitch(1, Bb), {pitch(2, Bb), pitch(3, F), pitch(3, A), pitch(4, D)},
                   {pitch(3, Bb), pitch(4, D), pitch(4, F), pitch(4, A)}, {pitch(3, F), pitch(3, Bb), pitch(4, D)}, true};
const Chord f_major{pitch(2, F), {pitch(3, F), pitch(3, A), pitch(4, C), pitch(4, E)},
                    {pitch(4, F), pitch(4, A), pitch(5, C), pitch(5, E)}, {pitch(3, A), pitch(4, C), pitch(4, F)}, true};
const Chord c_major{pitch(2, C), {pitch(3, C), pitch(3, G), pitch(4, D), pitch(4, E)},
                    {pitch(4, C), pitch(4, E), pitch(4, G), pitch(5, D)}, {pitch(3, G), pitch(4, C), pitch(4, E)}, true};
const Chord g_minor{pitch(1, G), {pitch(3, G), pitch(3, Bb), pitch(4, D), pitch(4, F)},
                    {pitch(4, G), pitch(4, Bb), pitch(5, D), pitch(5, F)}, {pitch(3, G), pitch(3, Bb), pitch(4, D)}, false};
// C sharp, outside the D minor scale, pulls back to D when the progression repeats or moves on.
const Chord a_major{pitch(1, A), {pitch(3, E), pitch(3, A), pitch(4, Cs), pitch(4, G)},
                    {pitch(4, A), pitch(5, Cs), pitch(5, E), pitch(5, G)}, {pitch(3, E), pitch(3, A), pitch(4, Cs)}, true};
const Chord d_minor_add9{pitch(1, D), {pitch(3, D), pitch(3, A), pitch(4, E), pitch(4, F)},
                         {pitch(4, D), pitch(4, A), pitch(5, E), pitch(5, F)}, {pitch(4, D), pitch(4, F), pitch(4, A)}, false};

const Chord* const main_chords[] = {&d_minor, &b_flat, &f_major, &c_major};
const Chord* const lift_chords[] = {&b_flat, &c_major, &d_minor, &a_major};
// A chord that lasts two bars is entered twice, so one entry still means one bar.
const Chord* const breakdown_chords[] = {&g_minor, &g_minor, &b_flat, &b_flat, &d_minor, &d_minor, &a_major, &a_major};

}  // namespace

// Negative bars count as bar 0, since a negative remainder would index before the table. Bar 5 of
// the main progression gives 5 % 4 = 1, B flat. The moduli must match the table lengths.
const Chord& chord_at(Progression progression, int bar) {
    const int b = bar < 0 ? 0 : bar;
    switch (progression) {
        case Progression::lift: return *lift_chords[b % 4];
        case Progression::breakdown: return *breakdown_chords[b % 8];
        case Progression::main: break;
    }
    return *main_chords[b % 4];
}

const Chord& final_chord() { return d_minor_add9; }

}  // namespace composer
// clang-format on
