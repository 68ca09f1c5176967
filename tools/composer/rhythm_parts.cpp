// Drums, fills and the bass line.
#include <algorithm>

#include "tools/composer/instrument_set.h"
#include "tools/composer/parts.h"

namespace composer {
namespace {
bool hits(std::uint16_t mask, int step) { return ((mask >> step) & 1) != 0; }
}  // namespace

void drums(Score& score, const Span& span, const DrumStyle& style) {
    const int snare_pitch = pitch(4, 0);
    for (int row = span.start; row < span.end; ++row) {
        const int s = span.step(row);
        if (hits(style.kick, s)) score.note(row, channel::kick, pitch(4, 0), kick, style.kick_volume);
        if (hits(style.snare, s)) score.note(row, channel::snare, snare_pitch, snare, style.snare_volume);
        if (hits(style.closed, s) && !hits(style.open, s)) {
            const bool strong = s % 4 == 2;
            const int v = strong ? style.hat_volume : style.hat_volume * 5 / 8;
            if (style.swing && s % 2 == 1)
                score.note(row, channel::closed_hat, pitch(4, 0), closed_hat, v, fx::extended,
                           fx::ext(fx::ext_note_delay, 1));
            else
                score.note(row, channel::closed_hat, pitch(4, 0), closed_hat, v);
        }
        if (hits(style.open, s)) {
            score.note(row, channel::open_hat, pitch(4, 0), open_hat, style.open_volume);
            score.key_off(row + 1, channel::open_hat);
        }
        if (style.ghosts && (s == 7 || s == 10 || s == 15)) {
            // Started 1024 frames in: the crack is gone, only the rattle is left.
            score.note(row, channel::perc, snare_pitch, snare, style.snare_volume / 4, fx::sample_offset, 0x04);
        }
    }
}

void crash(Score& score, int row, int volume) {
    score.note(row, channel::perc, pitch(3, 7), open_hat, volume);
    score.key_off(row + 10, channel::perc);
}

void snare_roll(Score& score, int start, int end, int start_volume) {
    // The first hit sets the level; every later tick retriggers one step louder.
    for (int row = start; row < end; ++row) {
        if (row == start)
            score.note(row, channel::snare, pitch(4, 0), snare, start_volume, fx::multi_retrig, 0x91);
        else
            score.note(row, channel::snare, pitch(4, 0), 0, -1, fx::multi_retrig, 0x91);
    }
}

void tick_roll(Score& score, int start, int end, int start_volume, int end_volume) {
    const int rows = std::max(1, end - start - 1);
    for (int row = start; row < end; ++row) {
        const int v = start_volume + (end_volume - start_volume) * (row - start) / rows;
        score.note(row, channel::perc, pitch(4, 0), snare, v, fx::extended, fx::ext(fx::ext_retrigger, 1));
    }
}

void bassline(Score& score, const Span& span, BassStyle style, int volume) {
    const int ch = channel::bass;
    for (int row = span.start; row < span.end; ++row) {
        const int s = span.step(row);
        const Chord& chord = span.chord(row);
        const int root = chord.bass;
        switch (style) {
        case BassStyle::offbeat:
            if (s % 4 == 2) {
                score.note(row, ch, s == 14 ? root + 12 : root, bass, volume);
                score.key_off(row + 1, ch);
            }
            break;
        case BassStyle::driving:
            if (s % 4 != 0) {
                const bool octave = s % 4 == 3 && s != 15;
                score.note(row, ch, octave ? root + 12 : root, bass, s % 4 == 2 ? volume : volume * 3 / 4);
            }
            break;
        case BassStyle::slides: {
            const int next_root = chord_at(span.progression, span.bar(row) + 1).bass;
            if (s == 0) score.note(row, ch, root, bass, volume);
            if (s == 6) score.note(row, ch, root + 12, bass, volume * 3 / 4);
            if (s == 8) score.note(row, ch, root, bass, volume);
            // Glide towards the next chord's root; the next bar starts on it.
            if (s == 12) score.note(row, ch, next_root, 0, -1, fx::tone_porta, 0x10);
            if (s > 12) score.effect(row, ch, fx::tone_porta, 0x00);
            break;
        }
        case BassStyle::held:
            if (s == 0 || row == span.start) score.note(row, ch, root, bass, volume);
            if (s == 14) score.key_off(row, ch);
            break;
        }
    }
}

}  // namespace composer
