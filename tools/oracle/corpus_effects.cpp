// Modules on the per-channel effects and the volume column.
#include "tools/oracle/corpus.h"

#include <cmath>

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace corpus {

namespace {

// One channel that plays `note` on row 0 and then carries `effect` on rows 1..rows-1
// (parameter `first` on row 1, `later` after it), with the bed in channel 0.
xmwriter::Module effect_run(std::uint8_t effect, std::uint8_t first, std::uint8_t later, std::uint8_t note = C5,
                            std::uint8_t instrument = lead, int rows = 12) {
    xmwriter::Module m = base(4, 16);
    bed(m);
    put(m, 0, 1, {note, instrument, 0, 0, 0});
    for (int r = 1; r < rows; ++r) put(m, r, 1, {0, 0, 0, effect, r == 1 ? first : later});
    return m;
}

// Rows of (note, instrument, volume, effect, parameter) in channel 1 from row 0.
xmwriter::Module line(std::initializer_list<xmwriter::Cell> cells, std::uint16_t flags = 1) {
    xmwriter::Module m = base(4, 16);
    m.flags = flags;
    bed(m);
    int r = 0;
    for (const xmwriter::Cell& c : cells) put(m, r++, 1, c);
    return m;
}

constexpr std::uint8_t B7 = n(7, 11), E = 0x0E;

// One channel, no bed: a looped sine of 256 frames (so xm-oracle --ticks
// can read its pitch) with the given relative note, then the cells from row 0.
xmwriter::Module sine_line(std::int8_t relative_note, std::initializer_list<xmwriter::Cell> cells, int channels = 1) {
    xmwriter::Module m = base(channels, 16);
    xmwriter::Sample& s = m.instruments[0].samples[0];
    s.pcm.clear();
    for (int i = 0; i < 256; ++i) s.pcm.push_back(static_cast<std::int16_t>(std::lround(12000 * std::sin(i * 0.0245436926))));
    s.loop_start = 0;
    s.loop_length = 256;
    s.relative_note = relative_note;
    int r = 0;
    for (const xmwriter::Cell& c : cells) put(m, r++, 0, c);
    return m;
}

// The sine line of `cells` in channel 0, and in channel 1 an EEy on row 1.
xmwriter::Module delayed(std::initializer_list<xmwriter::Cell> cells, std::uint8_t delay = 0xE2) {
    xmwriter::Module m = sine_line(24, cells, 2);
    put(m, 1, 1, {0, 0, 0, E, delay});
    return m;
}

}  // namespace

Entries effect_modules() {
    Entries e;
    e.push_back(entry("arpeggio", effect_run(0x00, 0x37, 0x37)));
    e.push_back(entry("arpeggio_top_clamp", line({{B7, lead, 0, 0, 0xCF}, {0, 0, 0, 0, 0xFF}, {n(7, 4), 0, 0, 0, 0x7C}})));
    // Arpeggio steps past C-8 play C-8. The peers part on a finetuned sample,
    // on a zero step of a note above C-8 and on a note moved by a slide.
    e.push_back(entry("arpeggio_top_note", sine_line(0, {{B7, lead, 0, 0, 0x12}, {0, 0, 0, 0, 0x1F}, {0, 0, 0, 0, 0xF1}, {n(7, 4), 0, 0, 0, 0x7C}, {n(7, 4), 0, 0, 0, 0xFF}})));
    e.push_back(entry("arpeggio_top_relative_note", sine_line(12, {{B7, lead, 0, 0, 0x12}, {0, 0, 0, 0, 0x1F}, {0, 0, 0, 0, 0xF1}, {n(7, 4), 0, 0, 0, 0x7C}, {n(7, 4), 0, 0, 0, 0xFF}})));
    e.push_back(entry("arpeggio_top_finetune", [] {
        auto m = sine_line(12, {{B7, lead, 0, 0, 0x12}, {n(7, 4), 0, 0, 0, 0x7C}});
        m.instruments[0].samples[0].finetune = 64;
        return m;
    }()));
    e.push_back(entry("arpeggio_top_amiga", [] {
        auto m = sine_line(12, {{B7, lead, 0, 0, 0x12}, {n(7, 4), 0, 0, 0, 0x7C}, {n(5, 4), 0, 0, 0, 0x7C}});
        m.flags = 0;
        return m;
    }()));
    e.push_back(entry("arpeggio_after_slide", sine_line(0, {{n(7, 0), lead, 0, 1, 0x20}, {0, 0, 0, 1, 0x20}, {0, 0, 0, 0, 0x0C}, {0, 0, 0, 0, 0x04}})));
    e.push_back(entry("arpeggio_top_zero_step", sine_line(12, {{B7, lead, 0, 0, 0x0C}, {0, 0, 0, 0, 0xC0}})));
    // A pattern delay beside the row's other effects (channel 1 holds the
    // EEy). The peers agree that the repeats start no note and repeat no
    // fine slide, and that the later-tick effects run through all of them;
    // they part on fine volume slides (libxmp repeats them), on volume
    // slides (libxmp skips each repeat's first tick), on EDy (libopenmpt
    // starts the note in every repeat) and on Rxy (libxmp does not retrigger).
    e.push_back(entry("pattern_delay_row_note", delayed({{C5, pluck, 0, 0, 0}, {C5, pluck, 0, 0, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_note_volume", delayed({{C5, pluck, 0, 0, 0}, {C5, pluck, 0x20, 0, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_fine_volume", delayed({{C5, lead, 0x20, 0, 0}, {0, 0, 0, E, 0xA4}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_fine_volume_down", delayed({{C5, lead, 0x30, 0, 0}, {0, 0, 0, E, 0xB4}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_fine_porta", delayed({{C5, lead, 0, 0, 0}, {0, 0, 0, E, 0x14}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_xfine_porta", delayed({{C5, lead, 0, 0, 0}, {0, 0, 0, 33, 0x1F}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_volcol_fine", delayed({{C5, lead, 0x20, 0, 0}, {0, 0, 0x84, 0, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_volcol_slide", delayed({{C5, lead, 0x50, 0, 0}, {0, 0, 0x62, 0, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_volume_slide", delayed({{C5, lead, 0x50, 0, 0}, {0, 0, 0, 0x0A, 0x02}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_porta", delayed({{C5, lead, 0, 0, 0}, {0, 0, 0, 1, 0x08}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_retrigger", delayed({{C5, pluck, 0, 0, 0}, {0, 0, 0, E, 0x94}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_note_cut", delayed({{C5, lead, 0x30, 0, 0}, {C5, lead, 0, E, 0xC3}, {C5, lead, 0, 0, 0}}, 0xE1)));
    e.push_back(entry("pattern_delay_row_note_delay", delayed({{C5, pluck, 0, 0, 0}, {C5, pluck, 0, E, 0xD3}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_set_volume", delayed({{C5, lead, 0x50, 0, 0}, {0, 0, 0, 0x0C, 0x20}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_vibrato", delayed({{C5, lead, 0, 0, 0}, {0, 0, 0, 4, 0x4F}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_tremor", delayed({{C5, lead, 0, 0, 0}, {0, 0, 0, 29, 0x12}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_multi_retrig", delayed({{C5, pluck, 0, 0, 0}, {0, 0, 0, 27, 0x84}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_key_off", delayed({{C5, lead, 0x30, 0, 0}, {0, 0, 0, 20, 0x08}, {0, 0, 0, 0, 0}})));
    // Effect memories: E1y, E2y, EAy and EBy each keep their own, shared with
    // no other effect and kept across notes (the peers agree).
    e.push_back(entry("pattern_delay_row_tremolo", delayed({{C5, lead, 0, 0, 0}, {0, 0, 0, 7, 0x4F}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_tone_porta", delayed({{C5, lead, 0, 0, 0}, {G4, 0, 0, 3, 0x04}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_global_slide", delayed({{C5, lead, 0, 0, 0}, {0, 0, 0, 17, 0x02}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_volcol_vibrato", delayed({{C5, lead, 0xA4, 0, 0}, {0, 0, 0xB8, 0, 0}, {0, 0, 0, 0, 0}})));
    // The volume column's vibrato: 0xAy moves the position on the later
    // ticks, 0xBy plays it on the first tick, beside effect 4 too.
    e.push_back(entry("volume_column_vibrato_speed_moves", sine_line(24, {{C5, lead, 0xB8, 0, 0}, {0, 0, 0xA4, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0xB8, 0, 0}, {0, 0, 0xB0, 0, 0}})));
    e.push_back(entry("volume_column_vibrato_with_effect", sine_line(24, {{C5, lead, 0, 4, 0x48}, {0, 0, 0xB8, 4, 0}, {0, 0, 0xA2, 4, 0}, {0, 0, 0xB4, 0, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("volume_column_vibrato_speed_row", sine_line(24, {{C5, lead, 0, 4, 0x48}, {0, 0, 0xA2, 0, 0}, {0, 0, 0xA0, 0, 0}, {0, 0, 0xB0, 0, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("volume_column_vibrato_depth_vs_effect", sine_line(24, {{C5, lead, 0, 4, 0x48}, {0, 0, 0xB8, 4, 0x44}, {0, 0, 0xB2, 4, 0}, {0, 0, 0xB4, 6, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("pattern_delay_row_volcol_porta", delayed({{C5, lead, 0, 0, 0}, {G4, 0, 0xF1, 0, 0}, {0, 0, 0, 0, 0}})));
    // Two pattern delays in one row: EE2 then EE1, EE1 then EE3, EE2 then EE0.
    e.push_back(entry("pattern_delay_twice", [] {
        auto m = sine_line(24, {{C5, lead, 0, 0, 0}, {E4, lead, 0, 0, 0}, {G4, lead, 0, 0, 0}, {C5, lead, 0, 0, 0}, {E4, lead, 0, 0, 0}}, 3);
        put(m, 1, 1, {0, 0, 0, E, 0xE2});
        put(m, 1, 2, {0, 0, 0, E, 0xE1});
        put(m, 2, 1, {0, 0, 0, E, 0xE1});
        put(m, 2, 2, {0, 0, 0, E, 0xE3});
        put(m, 3, 1, {0, 0, 0, E, 0xE2});
        put(m, 3, 2, {0, 0, 0, E, 0xE0});
        return m;
    }()));
    e.push_back(entry("memory_fine_porta", sine_line(24, {{C5, lead, 0, 0, 0}, {0, 0, 0, E, 0x14}, {0, 0, 0, E, 0x10}, {0, 0, 0, E, 0x28}, {0, 0, 0, E, 0x10}, {0, 0, 0, E, 0x13}, {0, 0, 0, E, 0x20}, {0, 0, 0, E, 0x10}})));
    e.push_back(entry("memory_fine_porta_vs_porta", sine_line(24, {{C5, lead, 0, 0, 0}, {0, 0, 0, 1, 0x08}, {0, 0, 0, E, 0x10}, {0, 0, 0, 2, 0x0C}, {0, 0, 0, E, 0x20}, {0, 0, 0, E, 0x20}})));
    e.push_back(entry("memory_fine_porta_vs_xfine", sine_line(24, {{C5, lead, 0, 0, 0}, {0, 0, 0, 33, 0x14}, {0, 0, 0, E, 0x10}, {0, 0, 0, 33, 0x28}, {0, 0, 0, E, 0x20}, {0, 0, 0, E, 0x20}})));
    e.push_back(entry("memory_fine_volume_vs_slide", sine_line(24, {{C5, lead, 0x20, 0, 0}, {0, 0, 0, 0x0A, 0x40}, {0, 0, 0, E, 0xA0}, {0, 0, 0, 0x0A, 0x04}, {0, 0, 0, E, 0xB0}, {0, 0, 0, E, 0xB0}})));
    e.push_back(entry("memory_zero_retrigger_cut_delay", sine_line(24, {{C5, pluck, 0, E, 0x93}, {0, 0, 0, E, 0x90}, {C5, pluck, 0, E, 0xC3}, {C5, pluck, 0, E, 0xC0}, {C5, pluck, 0, E, 0xD3}, {C5, pluck, 0, E, 0xD0}})));
    e.push_back(entry("memory_across_notes", sine_line(24, {{C5, lead, 0x20, E, 0x14}, {C5, lead, 0x20, E, 0x10}, {C5, lead, 0x20, E, 0xA4}, {C5, lead, 0x20, E, 0xA0}, {C5, pluck, 0x20, E, 0xA0}, {C5, lead, 0x20, E, 0x10}})));
    // A note above A#9 neither starts nor moves the pitch; its instrument and
    // volume still act. The peers part on a tone portamento to it.
    e.push_back(entry("top_note_row", sine_line(24, {{n(7, 10), lead, 0x20, 0, 0}, {B7, lead, 0, 0, 0}, {n(7, 10), lead, 0x20, 0, 0}, {B7, 0, 0x30, 0, 0}, {B7, pluck, 0, 0, 0}, {n(7, 8), lead, 0x20, 0, 0}, {B7, 0, 0, 3, 0x10}, {0, 0, 0, 3, 0}})));
    e.push_back(entry("top_note_sequence", sine_line(24, {{n(7, 9), lead, 0, 0, 0}, {n(7, 10), lead, 0, 0, 0}, {n(7, 11), lead, 0, 0, 0}, {n(7, 10), lead, 0, 0, 0}})));
    e.push_back(entry("top_note_pluck", [] {
        auto m = sine_line(24, {{n(7, 10), pluck, 0, 0, 0}, {0, 0, 0, 0, 0}, {B7, pluck, 0, 0, 0}, {0, 0, 0, 0, 0}, {B7, 0, 0, 0, 0}});
        m.instruments[1].samples[0].relative_note = 24;
        return m;
    }()));
    e.push_back(entry("arpeggio_pattern_delay", [] {
        auto m = delayed({{C5, lead, 0, 0, 0x47}, {0, 0, 0, 0, 0x47}, {0, 0, 0, 0, 0x47}}, 0xE1);
        m.default_tempo = 5;
        return m;
    }()));
    e.push_back(entry("arpeggio_speed_high", [] {
        auto m = sine_line(24, {{C5, lead, 0, 0x0F, 20}, {C5, lead, 0, 0, 0x47}, {0, 0, 0, 0x0F, 31}, {0, 0, 0, 0, 0x47}});
        return m;
    }()));
    // Arpeggio beside a volume-column vibrato or an auto-vibrato: the peers part.
    e.push_back(entry("arpeggio_volume_column_vibrato", sine_line(24, {{C5, lead, 0xA4, 0, 0x47}, {0, 0, 0xB8, 0, 0x47}, {0, 0, 0xB8, 0, 0x47}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("arpeggio_auto_vibrato", sine_line(24, {{C5, wobble, 0, 0, 0x47}, {0, 0, 0, 0, 0x47}, {0, 0, 0, 0, 0x47}})));
    e.push_back(entry("arpeggio_slow_speeds", [] {
        auto m = sine_line(24, {{C5, lead, 0, 0x0F, 1}, {0, 0, 0, 0, 0x47}, {0, 0, 0, 0x0F, 2}, {0, 0, 0, 0, 0x47}, {0, 0, 0, 0x0F, 3}, {0, 0, 0, 0, 0x47}, {0, 0, 0, 0x0F, 4}, {0, 0, 0, 0, 0x47}});
        return m;
    }()));
    e.push_back(entry("top_note_delayed", [] {
        auto m = sine_line(24, {{n(7, 10), pluck, 0, 0, 0}, {B7, pluck, 0, E, 0xD3}, {0, 0, 0, 0, 0}, {B7, 0, 0, E, 0xD2}, {0, 0, 0, 0, 0}});
        m.instruments[1].samples[0].relative_note = 24;
        return m;
    }()));
    e.push_back(entry("arpeggio_amiga", line({{C5, lead, 0, 0, 0x47}, {0, 0, 0, 0, 0x47}, {0, 0, 0, 0, 0x3C}}, 0)));
    e.push_back(entry("arpeggio_speed_odd", [] {
        auto m = effect_run(0x00, 0x47, 0x47);
        m.default_tempo = 5;
        return m;
    }()));
    e.push_back(entry("porta_up_down", line({{C5, lead, 0, 1, 0x08}, {0, 0, 0, 1, 0}, {0, 0, 0, 2, 0x10}, {0, 0, 0, 2, 0}})));
    e.push_back(entry("porta_amiga", line({{C5, lead, 0, 1, 0x08}, {0, 0, 0, 1, 0}, {0, 0, 0, 2, 0x10}, {0, 0, 0, 2, 0}}, 0)));
    e.push_back(entry("porta_up_limit", effect_run(0x01, 0xFF, 0x00, n(7, 0), lead, 14)));
    e.push_back(entry("tone_porta", line({{C4, lead, 0, 0, 0}, {G4, 0, 0, 3, 0x10}, {0, 0, 0, 3, 0}, {0, 0, 0, 3, 0}, {C4, lead, 0, 3, 0x40}, {0, 0, 0, 3, 0}})));
    e.push_back(entry("tone_porta_volume_column", line({{C4, lead, 0, 0, 0}, {G4, 0, 0xF2, 0, 0}, {0, 0, 0xF0, 0, 0}, {0, 0, 0xF0, 0, 0}, {C4, lead, 0xF8, 0, 0}, {0, 0, 0xF0, 0, 0}})));
    e.push_back(entry("tone_porta_volume_column_no_note", line({{C4, lead, 0, 0, 0}, {G4, 0, 0, 0, 0}, {C5, 0, 0xF4, 0, 0}, {0, 0, 0xF0, 0, 0}})));
    e.push_back(entry("tone_porta_slide", line({{C4, lead, 0, 0, 0}, {G4, 0, 0, 3, 0x10}, {0, 0, 0, 5, 0x02}, {0, 0, 0, 5, 0}, {0, 0, 0, 5, 0x20}})));
    e.push_back(entry("tone_porta_instrument_change", line({{C4, lead, 0, 0, 0}, {G4, pluck, 0, 3, 0x10}, {0, 0, 0, 3, 0}, {E4, sweep, 0x20, 3, 0x08}})));
    e.push_back(entry("vibrato", line({{C5, lead, 0, 4, 0x48}, {0, 0, 0, 4, 0}, {0, 0, 0, 4, 0x8F}, {0, 0, 0, 0, 0}, {0, 0, 0, 4, 0}})));
    e.push_back(entry("vibrato_waveforms", line({{C5, lead, 0, E, 0x41}, {0, 0, 0, 4, 0x6A}, {0, 0, 0, E, 0x42}, {0, 0, 0, 4, 0x6A}, {0, 0, 0, E, 0x43}, {0, 0, 0, 4, 0x6A}, {C5, lead, 0, E, 0x44}, {0, 0, 0, 4, 0x6A}, {C5, lead, 0, 4, 0}})));
    e.push_back(entry("vibrato_slide", line({{C5, lead, 0, 4, 0x46}, {0, 0, 0, 6, 0x02}, {0, 0, 0, 6, 0}, {0, 0, 0, 6, 0x30}})));
    e.push_back(entry("tremolo", line({{C5, lead, 0, 7, 0x48}, {0, 0, 0, 7, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 7, 0x8F}, {0, 0, 0, 0x0C, 0x30}})));
    e.push_back(entry("tremolo_waveforms", line({{C5, lead, 0, E, 0x71}, {0, 0, 0, 7, 0x6A}, {0, 0, 0, E, 0x72}, {0, 0, 0, 7, 0x6A}, {0, 0, 0, E, 0x73}, {0, 0, 0, 7, 0x6A}})));
    e.push_back(entry("set_panning", line({{C5, lead, 0, 8, 0x00}, {0, 0, 0, 8, 0xFF}, {E4, lead, 0, 8, 0x40}, {0, 0, 0, E, 0x8C}, {0, 0, 0, E, 0x82}})));
    e.push_back(entry("sample_offset", line({{C5, pluck, 0, 9, 0x10}, {0, 0, 0, 0, 0}, {E4, pluck, 0, 9, 0}, {G4, pluck, 0, 9, 0x20}})));
    e.push_back(entry("sample_offset_past_end", line({{C5, pluck, 0, 0, 0}, {E4, pluck, 0, 9, 0x80}, {0, 0, 0, 0, 0}, {G4, lead, 0, 9, 0x02}, {C5, pluck, 0, 9, 0x30}})));
    e.push_back(entry("sample_offset_without_note", line({{C5, pluck, 0, 0, 0}, {0, 0, 0, 9, 0x20}, {0, 0, 0, 0, 0}, {E4, pluck, 0, 0, 0}})));
    e.push_back(entry("volume_slide", line({{C5, lead, 0, 0x0A, 0x04}, {0, 0, 0, 0x0A, 0}, {0, 0, 0, 0x0A, 0x20}, {0, 0, 0, 0x0A, 0x0F}, {0, 0, 0, 0x0A, 0xF0}, {0, 0, 0, 0x0A, 0x44}})));
    e.push_back(entry("set_volume", line({{C5, lead, 0, 0x0C, 0x20}, {0, 0, 0, 0x0C, 0x50}, {E4, lead, 0x30, 0x0C, 0x08}, {0, 0, 0, 0x0C, 0x00}})));
    e.push_back(entry("fine_porta", line({{C5, lead, 0, E, 0x14}, {0, 0, 0, E, 0x10}, {0, 0, 0, E, 0x28}, {0, 0, 0, E, 0x20}, {0, 0, 0, E, 0x13}})));
    e.push_back(entry("fine_volume", line({{C5, lead, 0x30, E, 0xA4}, {0, 0, 0, E, 0xA0}, {0, 0, 0, E, 0xB8}, {0, 0, 0, E, 0xB0}, {0, 0, 0, E, 0xA0}})));
    e.push_back(entry("fine_volume_memory_shared", line({{C5, lead, 0x30, E, 0xA6}, {0, 0, 0, E, 0xB0}, {0, 0, 0, E, 0xB0}, {0, 0, 0, 0x0A, 0x02}, {0, 0, 0, E, 0xA0}})));
    e.push_back(entry("set_finetune", line({{C5, lead, 0, E, 0x58}, {0, 0, 0, 0, 0}, {C5, lead, 0, E, 0x5F}, {E4, lead, 0, 0, 0}, {C5, lead, 0, E, 0x50}, {C5, lead, 0, 0, 0}})));
    e.push_back(entry("set_finetune_without_note", line({{C5, lead, 0, 0, 0}, {0, 0, 0, E, 0x5C}, {E4, 0, 0, 0, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("retrigger", line({{C5, pluck, 0, E, 0x92}, {0, 0, 0, E, 0x93}, {0, 0, 0, E, 0x90}, {E4, pluck, 0, E, 0x90}, {0, 0, 0, E, 0x91}})));
    e.push_back(entry("note_cut", line({{C5, lead, 0, E, 0xC2}, {E4, lead, 0, E, 0xC0}, {G4, lead, 0, E, 0xC7}, {C5, lead, 0, E, 0xC5}})));
    e.push_back(entry("note_delay", line({{C5, lead, 0, E, 0xD2}, {E4, lead, 0x20, E, 0xD4}, {G4, 0, 0, E, 0xD1}, {C5, lead, 0, E, 0xD9}, {0, 0, 0, 0, 0}, {E4, lead, 0, E, 0xD0}})));
    e.push_back(entry("note_delay_zero", line({{C5, lead, 0, E, 0xD0}, {}, {E4, lead, 0, E, 0xD0}, {}, {G4, 0, 0, E, 0xD0}})));
    e.push_back(entry("note_delay_volume_column", line({{C5, lead, 0, 0, 0}, {E4, lead, 0x20, E, 0xD4}, {}, {G4, lead, 0x30, E, 0xD2}})));
    e.push_back(entry("note_delay_beyond_row", line({{C5, lead, 0, 0, 0}, {E4, lead, 0, E, 0xD9}, {}, {G4, lead, 0, E, 0xD6}, {}})));
    e.push_back(entry("note_delay_without_instrument", line({{C5, lead, 0x20, 0, 0}, {G4, 0, 0, E, 0xD1}, {}, {E4, 0, 0, E, 0xD3}})));
    e.push_back(entry("note_delay_without_note", line({{C5, lead, 0, 0, 0}, {0, 0, 0, E, 0xD3}, {0, lead, 0, E, 0xD2}, {0, 0, 0x20, E, 0xD2}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("panning_slide", line({{C5, lead, 0, 25, 0x08}, {0, 0, 0, 25, 0}, {0, 0, 0, 25, 0x80}, {0, 0, 0, 25, 0}, {0, 0, 0, 25, 0x44}})));
    e.push_back(entry("multi_retrig", line({{C5, pluck, 0x30, 27, 0x13}, {0, 0, 0, 27, 0}, {0, 0, 0, 27, 0xA2}, {E4, pluck, 0, 27, 0x62}, {0, 0, 0, 27, 0x02}})));
    e.push_back(entry("tremor", line({{C5, lead, 0, 29, 0x12}, {0, 0, 0, 29, 0}, {0, 0, 0, 29, 0x31}, {0, 0, 0, 0, 0}, {0, 0, 0, 29, 0x00}})));
    e.push_back(entry("extra_fine_porta", line({{C5, lead, 0, 33, 0x18}, {0, 0, 0, 33, 0x10}, {0, 0, 0, 33, 0x2F}, {0, 0, 0, 33, 0x20}})));
    e.push_back(entry("volume_column_slides", line({{C5, lead, 0x30, 0, 0}, {0, 0, 0x64, 0, 0}, {0, 0, 0x72, 0, 0}, {0, 0, 0x60, 0, 0}, {0, 0, 0x7F, 0, 0}})));
    e.push_back(entry("volume_column_fine", line({{C5, lead, 0x30, 0, 0}, {0, 0, 0x84, 0, 0}, {0, 0, 0x92, 0, 0}, {0, 0, 0x80, 0, 0}, {0, 0, 0x9F, 0, 0}})));
    e.push_back(entry("volume_column_vibrato", line({{C5, lead, 0xA6, 0, 0}, {0, 0, 0xB8, 0, 0}, {0, 0, 0xB0, 0, 0}, {0, 0, 0xA2, 0, 0}, {0, 0, 0xB4, 4, 0}})));
    e.push_back(entry("volume_column_panning", line({{C5, lead, 0xC2, 0, 0}, {0, 0, 0xE4, 0, 0}, {0, 0, 0xCF, 0, 0}, {0, 0, 0xD6, 0, 0}, {E4, lead, 0xD0, 0, 0}})));
    e.push_back(entry("volume_column_with_effect", line({{C5, lead, 0x64, 0x0A, 0x20}, {0, 0, 0x72, 0x0C, 0x10}, {E4, lead, 0x20, 0x0A, 0x02}, {0, 0, 0x88, E, 0xA2}})));
    e.push_back(entry("glissando", line({{C4, lead, 0, E, 0x31}, {G4, 0, 0, 3, 0x04}, {0, 0, 0, 3, 0}, {0, 0, 0, 3, 0}})));
    return e;
}

}  // namespace corpus
// clang-format on
