#pragma once
// The song's chords, in D minor. Pitches count semitones from C-0
// (C-4 = 48, A-4 = 57). Each progression holds one chord per bar of 16 rows.
#include <array>

namespace composer {

constexpr int rows_per_bar = 16;
constexpr int pitch(int octave, int semitone) { return octave * 12 + semitone; }

struct Chord {
    int bass;                    // root, octave 1-2
    std::array<int, 4> pad;      // close voicing around octave 3-4
    std::array<int, 4> arp;      // chord tones for plucks and bells, octave 4-5
    std::array<int, 3> strings;  // three bowed voices
    bool major;
};

enum class Progression {
    main,       // Dm  Bb  F   C
    lift,       // Bb  C   Dm  A
    breakdown,  // Gm  Gm  Bb  Bb  Dm  Dm  A   A
};

const Chord& chord_at(Progression progression, int bar);
const Chord& final_chord();  // D minor with an added ninth

}  // namespace composer
