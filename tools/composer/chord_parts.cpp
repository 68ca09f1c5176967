// Pads, strings, plucked arpeggios and the bell figure.
#include <algorithm>
#include <array>

#include "tools/composer/instrument_set.h"
#include "tools/composer/parts.h"

namespace composer {
namespace {

// Where a re-struck pad voice starts in its loop (sample offset, x256
// frames): a different point each time, so chord changes do not all begin
// with the same waveform.
constexpr std::array<std::uint8_t, 8> pad_offsets = {0x00, 0x2C, 0x61, 0x13, 0x88, 0x47, 0xA2, 0x35};
// XM panning puts 0x80 in the centre and lower values to the left, so the four voices alternate
// sides: 0x58 left, 0xA8 right, 0x70 left, 0x90 right.
constexpr std::array<std::uint8_t, 4> pad_panning = {0x58, 0xA8, 0x70, 0x90};
constexpr std::array<std::uint8_t, 3> string_panning = {0x48, 0x80, 0xB8};

// The first row of a span counts as a bar start even in mid-bar, so its chord is struck at once
// instead of waiting for the next step 0.
bool bar_start(const Span& span, int row) { return row == span.start || span.step(row) == 0; }

}  // namespace

// An echo gives way to a note already in its cell and is dropped where the score has no cell, as
// can happen near the end.
void echo_note(Score& score, int row, int ch, int note_pitch, int instrument, int volume, int delay,
               std::uint8_t effect, std::uint8_t param) {
    const xmwriter::Cell* c = score.at(row + delay, ch);
    if (c == nullptr || c->note != 0) return;
    score.note(row + delay, ch, note_pitch, instrument, volume, effect, param);
}

// Strikes all four voices on the span's first row, then at later bar starts touches only the
// voices whose pitch changes. From F major to C major the top voice stays on E-4 (52) and rings on
// while the other three move.
void pad_chords(Score& score, const Span& span, const ChordStyle& style) {
    std::array<int, 4> held{-1, -1, -1, -1};
    for (int row = span.start; row < span.end; ++row) {
        if (!bar_start(span, row)) continue;
        const Chord& chord = span.chord(row);
        for (int v = 0; v < 4; ++v) {
            const int ch = channel::pad + v;
            const std::size_t i = static_cast<std::size_t>(v);
            const int p = chord.pad[i];
            // Adding the voice number gives the four voices of one bar different offsets. In bar 1
            // the first voice takes 0x2C, which is 44 * 256 = 11264 frames into the sample.
            const std::uint8_t offset = pad_offsets[static_cast<std::size_t>((span.bar(row) + v) % 8)];
            if (row == span.start && style.fresh) {
                // A cell has one effect slot, and here the panning takes it, so a fresh strike
                // plays from the start of the sample.
                score.note(row, ch, p, pad, style.volume, fx::set_panning, pad_panning[i]);
            } else if (row == span.start) {
                score.note(row, ch, p, 0, style.volume, fx::sample_offset, offset);
            } else if (p != held[i]) {
                // A new pitch without an instrument number: the envelope holds.
                score.note(row, ch, p, 0, -1, fx::sample_offset, offset);
            }
            held[i] = p;
        }
    }
    // The opening swell: the volume column slides up on the first rows.
    for (int row = span.start + 1; row <= span.start + style.swell_rows && row < span.end; ++row)
        for (int v = 0; v < 4; ++v) score.volume(row, channel::pad + v, vol::slide_up(1));
    if (style.release)
        for (int v = 0; v < 4; ++v) score.key_off(span.end, channel::pad + v);
}

// Follows the same fresh or carried-on start as the pads, but visits every row because tremolo and
// swells need an entry between the chord changes.
void string_chords(Score& score, const Span& span, const ChordStyle& style) {
    std::array<int, 3> held{-1, -1, -1};
    for (int row = span.start; row < span.end; ++row) {
        const Chord& chord = span.chord(row);
        for (int v = 0; v < 3; ++v) {
            const int ch = channel::strings + v;
            const std::size_t i = static_cast<std::size_t>(v);
            const int p = chord.strings[i];
            if (row == span.start && style.fresh) {
                score.note(row, ch, p, strings, style.volume, fx::set_panning, string_panning[i]);
            } else if (row == span.start) {
                score.note(row, ch, p, 0, style.volume);
            } else {
                if (bar_start(span, row) && p != held[i]) score.note(row, ch, p, 0, -1);
                // The first row's effect slot may hold the panning, so tremolo begins one row
                // later. 0x63 sets speed 6 and depth 3; 0x00 on the following rows continues with
                // those remembered values.
                if (style.tremolo) score.effect(row, ch, fx::tremolo, row == span.start + 1 ? 0x63 : 0x00);
                // The test for a positive interval also keeps the remainder from dividing by zero.
                // With an interval of 4 the slides fall on rows 4, 8, 12 and so on from the start.
                if (style.swell_every > 0 && (row - span.start) % style.swell_every == 0)
                    score.volume(row, ch, vol::slide_up(1));
            }
            held[i] = p;
        }
    }
    if (style.release)
        for (int v = 0; v < 3; ++v) score.key_off(span.end, channel::strings + v);
}

// Looks up a chord tone for each sixteenth by its step in the bar and sends a quieter copy to the
// echo channel. The order table keeps entries for the two silent steps so that the step can index
// it directly.
void pluck_arpeggio(Score& score, const Span& span, int volume, bool shimmer) {
    static constexpr int order[16] = {0, 1, 2, 3, 1, 2, 3, 2, 0, 1, 2, 3, 2, 3, 1, 2};
    for (int row = span.start; row < span.end; ++row) {
        const int s = span.step(row);
        if (s == 5 || s == 13) continue;  // breathing gaps in the run
        const Chord& chord = span.chord(row);
        int p = chord.arp[static_cast<std::size_t>(order[s])];
        // Every fourth step is accented; at volume 48 the steps between play at 48 * 11 / 16 = 33.
        const int v = s % 4 == 0 ? volume : volume * 11 / 16;
        std::uint8_t effect = 0, param = 0;
        if (shimmer && s % 8 == 0) {
            effect = fx::arpeggio;  // the octave flickers on every tick
            param = 0x0C;
        } else if (shimmer && s == 10) {
            // The triad in one stroke, from its lowest tone.
            p = chord.arp[0];
            effect = fx::arpeggio;
            // Each interval above the lowest tone must fit in four bits, so the first three arp
            // tones have to ascend within 15 semitones. D minor has 50, 53 and 57, giving
            // intervals 3 and 7 and the parameter 0x37.
            param = static_cast<std::uint8_t>((chord.arp[1] - p) << 4 | (chord.arp[2] - p));
        }
        score.note(row, channel::pluck, p, pluck, v, effect, param);
        // The echo repeats the pitch without the arpeggio, since its effect slot carries the
        // panning to the left. A main note at 48 returns at 21, three rows later.
        echo_note(score, row, channel::pluck_echo, p, pluck, v * 7 / 16, 3, fx::set_panning, 0x30);
    }
}

// Picks the hits by bar parity, or the same two hits in every bar when sparse, and plays them an
// octave above the arp tones.
void bell_figure(Score& score, const Span& span, int volume, bool sparse) {
    // A two-bar figure: falling through the chord, then turning back up.
    struct Hit {
        int step;
        int tone;
    };
    static constexpr Hit first_bar[] = {{0, 2}, {3, 1}, {6, 0}, {10, 1}, {12, 3}};
    static constexpr Hit second_bar[] = {{0, 2}, {6, 1}, {8, 0}, {11, 3}};
    static constexpr Hit sparse_bar[] = {{0, 2}, {10, 0}};
    for (int row = span.start; row < span.end; ++row) {
        const int s = span.step(row);
        const int bar = span.bar(row);
        const Hit* hits = sparse ? sparse_bar : (bar % 2 == 0 ? first_bar : second_bar);
        // These counts must match the lengths of the three tables, or hits are lost or read past
        // the end.
        const int count = sparse ? 2 : (bar % 2 == 0 ? 5 : 4);
        for (int i = 0; i < count; ++i) {
            if (hits[i].step != s) continue;
            const int p = span.chord(row).arp[static_cast<std::size_t>(hits[i].tone)] + 12;
            // The first hit of a bar leads: at volume 40 the others play at 30, and the echoes at
            // 15 and 11.
            const int v = i == 0 ? volume : volume * 3 / 4;
            score.note(row, channel::bell, p, bell, v);
            // The echo lands a dotted sixteenth and a tick later, then drifts sideways.
            const int echo_row = row + 3;
            const xmwriter::Cell* c = score.at(echo_row, channel::bell_echo);
            if (c == nullptr || c->note != 0) continue;
            score.note(echo_row, channel::bell_echo, p, bell, v * 3 / 8, fx::extended, fx::ext(fx::ext_note_delay, 1));
            const std::uint8_t drift = bar % 2 == 0 ? 0x80 : 0x08;
            // The drift skips cells in use, but a later echo may replace a drift row. In the first
            // bar the hit on step 10 echoes on 13 and drifts on 14 and 15, then the echo of step
            // 12 takes over row 15.
            for (int k = 1; k <= 2; ++k) {
                const xmwriter::Cell* d = score.at(echo_row + k, channel::bell_echo);
                if (d == nullptr || d->note != 0 || d->effect != 0) continue;
                score.effect(echo_row + k, channel::bell_echo, fx::panning_slide, drift);
                score.volume(echo_row + k, channel::bell_echo, vol::slide_down(1));
            }
        }
    }
}

}  // namespace composer
