// Modules on the per-channel effects and the volume column.
#include "tools/oracle/corpus.h"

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

}  // namespace

Entries effect_modules() {
    Entries e;
    e.push_back(entry("arpeggio", effect_run(0x00, 0x37, 0x37)));
    e.push_back(entry("arpeggio_top_clamp", line({{B7, lead, 0, 0, 0xCF}, {0, 0, 0, 0, 0xFF}, {n(7, 4), 0, 0, 0, 0x7C}})));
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
