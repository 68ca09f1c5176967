#include "tools/composer/arrangement.h"

#include <algorithm>

#include "tools/composer/instrument_set.h"
#include "tools/composer/parts.h"

namespace composer {
namespace {

struct Section {
    int start, end;
    Span bars(int from, int to, Progression p = Progression::main) const {
        Span s;
        s.section_start = start;
        s.start = std::min(end, start + from * rows_per_bar);
        s.end = to < 0 ? end : std::min(end, start + to * rows_per_bar);
        s.progression = p;
        return s;
    }
    Span all(Progression p = Progression::main) const { return bars(0, -1, p); }
    int bar_row(int bar) const { return start + bar * rows_per_bar; }
};

DrumStyle full_beat() {
    DrumStyle d;
    d.kick = four_on_floor;
    d.snare = backbeat;
    d.closed = sixteenths;
    d.open = offbeats;
    d.swing = true;
    d.ghosts = true;
    d.hat_volume = 32;
    return d;
}

void title(Score& score, const Section& s) {
    pad_chords(score, s.all(), {.volume = 14, .swell_rows = 6});
    bell_figure(score, s.bars(2, 14), 44, false);
    string_chords(score, s.bars(8, -1), {.volume = 14, .swell_every = 12});
    noise_riser(score, s.bar_row(12), s.end, 40);
    tick_roll(score, s.end - 6, s.end, 14, 40);
}

void solids(Score& score, const Section& s) {
    crash(score, s.start, 40);
    DrumStyle d;
    d.kick = four_on_floor;
    d.closed = sixteenths;
    d.swing = true;
    d.hat_volume = 30;
    const int fill = s.end - 15;
    drums(score, s.bars(0, 6), d);
    d.closed = offbeats;
    drums(score, Span{s.bar_row(6), fill, s.start, Progression::main}, d);
    bassline(score, s.all(), BassStyle::offbeat, 54);
    pad_chords(score, s.all(), {.volume = 26, .fresh = false});
    string_chords(score, s.bars(0, 4), {.volume = 18, .fresh = false, .release = true});
    snare_roll(score, fill, s.end, 18);
}

void echo_stack(Score& score, const Section& s) {
    crash(score, s.start, 40);
    DrumStyle d = full_beat();
    d.open = 0;
    const int fill = s.end - 8;
    drums(score, s.bars(0, 4), d);
    d.open = offbeats;
    drums(score, Span{s.bar_row(4), fill, s.start, Progression::main}, d);
    bassline(score, s.bars(0, 8), BassStyle::offbeat, 54);
    bassline(score, s.bars(8, -1), BassStyle::driving, 52);
    pad_chords(score, s.all(), {.volume = 22, .fresh = false});
    pluck_arpeggio(score, s.bars(0, 8), 34, false);
    pluck_arpeggio(score, s.bars(8, -1), 34, true);
    tick_roll(score, fill, s.end, 18, 44);
}

void newton(Score& score, const Section& s) {
    crash(score, s.start, 44);
    drums(score, Span{s.start, s.end - 7, s.start, Progression::main}, full_beat());
    bassline(score, s.all(), BassStyle::driving, 54);
    pad_chords(score, s.all(), {.volume = 18, .fresh = false, .release = true});
    lead_phrase(score, s.bars(0, 4), Phrase::call, 40);
    lead_phrase(score, s.bars(4, 8), Phrase::answer, 40);
    lead_phrase(score, s.bars(8, 12), Phrase::call, 40);
    lead_phrase(score, s.bars(12, -1), Phrase::answer, 40);
    snare_roll(score, s.end - 7, s.end, 24);
}

void lorenz(Score& score, const Section& s) {
    crash(score, s.start, 36);
    DrumStyle d;
    d.kick = four_on_floor;
    d.snare = backbeat;
    d.closed = offbeats;
    d.hat_volume = 32;
    drums(score, Span{s.start, s.end - 6, s.start, Progression::main}, d);
    bassline(score, s.all(), BassStyle::offbeat, 54);
    string_chords(score, s.all(), {.volume = 28});
    pluck_arpeggio(score, s.all(), 32, true);
    bell_figure(score, s.all(), 38, true);
    tick_roll(score, s.end - 6, s.end, 16, 40);
}

void rossler(Score& score, const Section& s) {
    crash(score, s.start, 44);
    drums(score, Span{s.start, s.end - 8, s.start, Progression::main}, full_beat());
    bassline(score, s.all(), BassStyle::driving, 54);
    string_chords(score, s.all(), {.volume = 24, .fresh = false, .release = true});
    lead_phrase(score, s.bars(0, 4), Phrase::answer, 40);
    lead_phrase(score, s.bars(4, -1), Phrase::call, 40);
    snare_roll(score, s.end - 8, s.end, 22);
}

void aggregate(Score& score, const Section& s) {
    noise_fall(score, s.start, 16, 36);
    DrumStyle d = full_beat();
    d.kick = broken_kick;
    d.open = 0;
    drums(score, Span{s.start, s.end - 7, s.start, Progression::main}, d);
    bassline(score, s.all(), BassStyle::slides, 56);
    pad_chords(score, s.all(), {.volume = 22, .swell_rows = 4});
    pluck_arpeggio(score, s.all(), 32, true);
    bell_figure(score, s.bars(2, -1), 34, false);
    tick_roll(score, s.end - 7, s.end, 16, 44);
}

void greetings(Score& score, const Section& s) {
    crash(score, s.start, 44);
    drums(score, Span{s.start, s.end - 15, s.start, Progression::main}, full_beat());
    bassline(score, s.all(), BassStyle::driving, 54);
    pad_chords(score, s.all(), {.volume = 20, .fresh = false, .release = true});
    lead_phrase(score, s.bars(0, 4), Phrase::call, 40);
    bell_figure(score, s.bars(4, -1), 40, false);
    pluck_arpeggio(score, s.bars(4, -1), 26, false);
    snare_roll(score, s.end - 15, s.end, 16);
}

void helix(Score& score, const Section& s) {
    crash(score, s.start, 40);
    DrumStyle d;
    d.kick = four_on_floor;
    d.closed = sixteenths;
    d.hat_volume = 30;
    drums(score, s.bars(0, 4), d);
    d.snare = eighths;
    d.snare_volume = 40;
    drums(score, s.bars(4, 6), d);
    d.snare = 0;
    drums(score, s.bars(6, -1), d);
    snare_roll(score, s.bar_row(6), s.end, 14);
    bassline(score, s.bars(0, 4), BassStyle::held, 54);
    bassline(score, s.bars(4, -1), BassStyle::driving, 54);
    string_chords(score, s.all(), {.volume = 16, .swell_every = 10});
    pad_chords(score, s.all(), {.volume = 18, .swell_rows = 3, .release = true});
    noise_riser(score, s.end - 48, s.end, 44);
}

void streak_flow(Score& score, const Section& s) {
    crash(score, s.start, 50);
    drums(score, Span{s.start, s.end - 6, s.start, Progression::lift}, full_beat());
    bassline(score, s.all(Progression::lift), BassStyle::driving, 56);
    string_chords(score, s.all(Progression::lift), {.volume = 28, .fresh = false});
    pad_chords(score, s.all(Progression::lift), {.volume = 22});
    lead_phrase(score, s.bars(0, 4, Progression::lift), Phrase::lift, 44);
    pluck_arpeggio(score, s.all(Progression::lift), 24, true);
    bell_figure(score, s.bars(4, -1, Progression::lift), 38, false);
    tick_roll(score, s.end - 6, s.end, 20, 48);
}

void trees(Score& score, const Section& s) {
    crash(score, s.start, 48);
    drums(score, Span{s.start, s.end - 11, s.start, Progression::lift}, full_beat());
    bassline(score, s.bars(0, 8, Progression::lift), BassStyle::slides, 56);
    bassline(score, s.bars(8, -1, Progression::lift), BassStyle::driving, 56);
    string_chords(score, s.all(Progression::lift), {.volume = 26, .fresh = false, .release = true});
    pad_chords(score, s.all(Progression::lift), {.volume = 20, .fresh = false, .release = true});
    pluck_arpeggio(score, s.all(Progression::lift), 26, true);
    lead_phrase(score, s.bars(0, 4, Progression::lift), Phrase::lift, 42);
    bell_figure(score, s.bars(4, 8, Progression::lift), 40, false);
    lead_phrase(score, s.bars(8, 12, Progression::lift), Phrase::lift, 42);
    bell_figure(score, s.bars(12, -1, Progression::lift), 40, false);
    snare_roll(score, s.end - 11, s.end, 20);
}

void fractals(Score& score, const Section& s) {
    const Progression p = Progression::breakdown;
    noise_fall(score, s.start, 24, 40);
    pad_chords(score, s.all(p), {.volume = 20, .swell_rows = 4, .release = true});
    bell_figure(score, s.all(p), 38, true);
    string_chords(score, s.bars(4, -1, p), {.volume = 22, .tremolo = true});
    pluck_arpeggio(score, s.bars(8, 12, p), 20, false);
    DrumStyle d;
    d.closed = offbeats;
    d.hat_volume = 22;
    drums(score, s.bars(8, -1, p), d);
    bassline(score, s.bars(10, -1, p), BassStyle::held, 48);
    noise_riser(score, s.end - 32, s.end, 40);
    tick_roll(score, s.end - 6, s.end, 12, 40);
}

void final_chord_hit(Score& score, int row) {
    const Chord& c = final_chord();
    crash(score, row, 56);
    score.note(row, channel::kick, pitch(4, 0), kick, 56);
    score.note(row, channel::bass, c.bass, bass, 58);
    for (int v = 0; v < 4; ++v)
        score.note(row, channel::pad + v, c.pad[static_cast<std::size_t>(v)], pad, 40, fx::set_panning,
                   static_cast<std::uint8_t>(0x50 + v * 0x20));
    for (int v = 0; v < 3; ++v)
        score.note(row, channel::strings + v, c.strings[static_cast<std::size_t>(v)], strings, 40, fx::set_panning,
                   static_cast<std::uint8_t>(0x48 + v * 0x38));
    score.note(row, channel::bell, c.arp[0] + 24, bell, 44);
    score.note(row + 3, channel::bell_echo, c.arp[2] + 12, bell, 20, fx::extended, fx::ext(fx::ext_note_delay, 1));
    score.note(row, channel::pluck, c.arp[0], pluck, 30, fx::arpeggio, 0x37);
    score.note(row, channel::lead, pitch(5, 2), lead, 40);
    for (int k = 1; k < 16; ++k) score.effect(row + k, channel::lead, fx::vibrato, k == 1 ? 0x82 : 0x00);
    const int release = row + 16;
    for (int ch : {channel::bass, channel::lead, channel::pad, channel::pad + 1, channel::pad + 2, channel::pad + 3,
                   channel::strings, channel::strings + 1, channel::strings + 2})
        score.key_off(release, ch);
}

void red_swarm(Score& score, const Section& s) {
    crash(score, s.start, 44);
    DrumStyle d;
    d.closed = sixteenths;
    d.swing = true;
    d.hat_volume = 30;
    drums(score, s.bars(0, 2), d);
    d = full_beat();
    d.snare = 0;
    drums(score, s.bars(2, 4), d);
    d.snare = backbeat;
    drums(score, s.bars(4, 6), d);
    d.snare = 0;
    drums(score, s.bars(6, 7), d);
    snare_roll(score, s.bar_row(6), s.bar_row(7), 16);
    // The roll bar turns to A major, so the last chord lands as a cadence.
    const Progression turn = Progression::breakdown;
    bassline(score, s.bars(0, 4), BassStyle::offbeat, 54);
    bassline(score, s.bars(4, 6), BassStyle::driving, 56);
    bassline(score, s.bars(6, 7, turn), BassStyle::driving, 56);
    pad_chords(score, s.bars(0, 6), {.volume = 22, .swell_rows = 4});
    pad_chords(score, s.bars(6, 7, turn), {.volume = -1, .fresh = false});
    string_chords(score, s.bars(0, 6), {.volume = 20, .swell_every = 8});
    string_chords(score, s.bars(6, 7, turn), {.volume = -1, .fresh = false});
    bell_figure(score, s.bars(0, 4), 38, false);
    lead_phrase(score, s.bars(4, 6), Phrase::call, 42);
    noise_riser(score, s.bar_row(5), s.bar_row(7), 44);
    final_chord_hit(score, s.bar_row(7));
}

// Global volume: full at the start (it must come back after the loop), a
// slide to silence as the last chord dies, and nothing after it.
void steer_global_volume(Score& score, const Section& last) {
    score.control({0}, {fx::global_volume}, {0x40});
    const int fade_start = last.bar_row(7) + 15;
    std::vector<int> rows;
    for (int r = fade_start; r < fade_start + 32; ++r) rows.push_back(r);
    for (int r : rows) score.control({r}, {fx::global_slide}, {0x01});
    score.control({fade_start + 32}, {fx::global_volume}, {0x00});
}

void steer_order(Score& score) {
    for (const OrderSlot& slot : score.layout().orders) {
        if (slot.break_row >= 0) score.control({slot.start_row + slot.break_row}, {fx::pattern_break}, {0x00});
        if (slot.loop_rows > 0)
            score.control({slot.start_row, slot.start_row + slot.loop_rows - 1}, {fx::extended, fx::extended},
                          {fx::ext(fx::ext_pattern_loop, 0), fx::ext(fx::ext_pattern_loop, 1)});
    }
}

}  // namespace

void arrange_song(Score& score) {
    const SongLayout& layout = score.layout();
    std::vector<Section> sections;
    for (std::size_t i = 0; i < layout.section_starts.size(); ++i) {
        const int end = i + 1 < layout.section_starts.size() ? layout.section_starts[i + 1] : layout.total_rows;
        sections.push_back(Section{layout.section_starts[i], end});
    }
    using Writer = void (*)(Score&, const Section&);
    static constexpr Writer writers[] = {title,     solids, echo_stack,  newton, lorenz,   rossler,  aggregate,
                                         greetings, helix,  streak_flow, trees,  fractals, red_swarm};
    for (std::size_t i = 0; i < sections.size(); ++i) writers[i](score, sections[i]);
    steer_global_volume(score, sections.back());
    steer_order(score);
}

}  // namespace composer
