#pragma once
// The parts of the arrangement. Each part writes its own channels over a
// span of song rows; bars count from the start of the span's section, so a
// progression and a phrase line up with the section whatever the span.
#include <cstdint>

#include "tools/composer/harmony.h"
#include "tools/composer/score.h"

namespace composer {

namespace channel {
constexpr int kick = 0, snare = 1, closed_hat = 2, open_hat = 3, perc = 4, bass = 5, pad = 6,  // pad: 6..9
    lead = 10, lead_echo = 11, pluck = 12, pluck_echo = 13, bell = 14, bell_echo = 15, sweep = 16,
              strings = 17;  // strings: 17..19
}

struct Span {
    int start = 0;          // first song row
    int end = 0;            // one past the last song row
    int section_start = 0;  // bar 0 of the progression
    Progression progression = Progression::main;

    int bar(int row) const { return (row - section_start) / rows_per_bar; }
    int step(int row) const { return (row - section_start) % rows_per_bar; }
    const Chord& chord(int row) const { return chord_at(progression, bar(row)); }
};

// Drums. Masks hold one bit per row of a bar (bit 0 = the downbeat).
constexpr std::uint16_t four_on_floor = 0x1111, backbeat = 0x1010, offbeats = 0x4444, eighths = 0x5555,
                        sixteenths = 0xFFFF, broken_kick = 0x0941;
struct DrumStyle {
    std::uint16_t kick = 0, snare = 0, closed = 0, open = 0;
    int kick_volume = 50, snare_volume = 58, hat_volume = 34, open_volume = 36;
    bool swing = false;   // off-beat sixteenths of the hats land a tick late
    bool ghosts = false;  // quiet snare ghosts started past the attack
};
void drums(Score& score, const Span& span, const DrumStyle& style);
void crash(Score& score, int row, int volume);
// A snare roll that gets louder (multi retrig) or one retriggered on every tick.
void snare_roll(Score& score, int start, int end, int start_volume);
void tick_roll(Score& score, int start, int end, int start_volume, int end_volume);

enum class BassStyle { offbeat, driving, slides, held };
void bassline(Score& score, const Span& span, BassStyle style, int volume);

// Chords.
struct ChordStyle {
    int volume = 32;       // -1: leave the channel volume as it is (legato only)
    bool fresh = true;     // strike with the instrument (envelopes restart), or carry on legato
    int swell_rows = 0;    // pads: the volume column slides up on the first rows
    int swell_every = 0;   // strings: a volume-column slide up every so many rows
    bool tremolo = false;  // strings
    bool release = false;  // key off the voices at span.end
};
void pad_chords(Score& score, const Span& span, const ChordStyle& style);
void string_chords(Score& score, const Span& span, const ChordStyle& style);
void pluck_arpeggio(Score& score, const Span& span, int volume, bool shimmer);
void bell_figure(Score& score, const Span& span, int volume, bool sparse);

// Melody: one of the four-bar phrases written over the span's progression.
enum class Phrase { call, answer, lift };
void lead_phrase(Score& score, const Span& span, Phrase phrase, int volume);

// Noise: a rising sweep into a section change, a falling one out of it.
void noise_riser(Score& score, int start, int end, int peak_volume);
void noise_fall(Score& score, int start, int rows, int volume);

// A plain note copied `delay` rows later, quieter and panned; skipped when
// the target cell already holds a note.
void echo_note(Score& score, int row, int channel, int pitch, int instrument, int volume, int delay,
               std::uint8_t effect, std::uint8_t param);

}  // namespace composer
