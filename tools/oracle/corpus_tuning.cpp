// Modules on a sample's tuning and on tremor: the sample's finetune and
// E5y in linear and Amiga periods, with arpeggio, portamento and note
// delay; tremor's memory and its phases across notes and instruments.
#include "tools/oracle/corpus.h"

#include <cmath>
#include <string>

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace corpus {

namespace {

constexpr std::uint8_t E = 0x0E, T = 29, A4 = n(4, 9), C3 = n(3, 0);

// A looped sine of 32 frames, so that xm-oracle --ticks reads its pitch:
// C-4 plays at about 261 Hz, with an Amiga period of 1712.
xmwriter::Sample sine(std::int8_t finetune) {
    xmwriter::Sample s;
    s.sixteen_bit = true;
    for (int i = 0; i < 32; ++i) s.pcm.push_back(static_cast<std::int16_t>(std::lround(12000 * std::sin(i * 0.19634954))));
    s.loop = xmwriter::LoopType::forward;
    s.loop_start = 0;
    s.loop_length = 32;
    s.finetune = finetune;
    return s;
}

// One channel, instruments 1 and 2 sines with the finetunes given, then
// the cells from row 0; linear periods unless flags is 0.
xmwriter::Module tuned(std::int8_t first, std::int8_t second, std::initializer_list<xmwriter::Cell> cells,
                       std::uint16_t flags = 1) {
    xmwriter::Module m = base(1, 16);
    m.flags = flags;
    m.instruments[0].samples[0] = sine(first);
    m.instruments[1].samples[0] = sine(second);
    int r = 0;
    for (const xmwriter::Cell& c : cells) put(m, r++, 0, c);
    return m;
}

std::string suffix(int finetune) { return finetune < 0 ? "m" + std::to_string(-finetune) : std::to_string(finetune); }

}  // namespace

Entries tuning_modules() {
    Entries e;
    // The sample's finetune in both tables: C-5, E-4, A-4 on each of two
    // finetunes, one with each instrument.
    for (int f : {5, 13, 60, 127}) {
        for (std::uint16_t flags : {1, 0}) {
            const std::string name = std::string("finetune_") + (flags ? "linear_" : "amiga_") + suffix(f);
            const auto finetune = static_cast<std::int8_t>(f);
            const auto negative = static_cast<std::int8_t>(-f - (f == 127));
            e.push_back(entry(name, tuned(finetune, negative, {{C5, 1, 0, 0, 0}, {E4, 0, 0, 0, 0}, {A4, 0, 0, 0, 0}, {C3, 0, 0, 0, 0}, {A3, 0, 0, 0, 0},
                                                                {C5, 2, 0, 0, 0}, {E4, 0, 0, 0, 0}, {A4, 0, 0, 0, 0}, {C3, 0, 0, 0, 0}, {A3, 0, 0, 0, 0}}, flags)));
        }
    }
    // E5y on a note's row, on rows without a note, then notes without it.
    for (std::uint16_t flags : {1, 0}) {
        const std::string table = flags ? "linear" : "amiga";
        e.push_back(entry("e5y_each_" + table, tuned(0, 0, {{C5, 1, 0, E, 0x50}, {C5, 1, 0, E, 0x53}, {C5, 1, 0, E, 0x57},
                                                            {C5, 1, 0, E, 0x58}, {C5, 1, 0, E, 0x59}, {C5, 1, 0, E, 0x5C},
                                                            {C5, 1, 0, E, 0x5F}, {C5, 0, 0, 0, 0}}, flags)));
        e.push_back(entry("e5y_without_note_" + table, tuned(40, 0, {{C5, 1, 0, 0, 0}, {0, 0, 0, E, 0x5F}, {E4, 0, 0, 0, 0},
                                                                     {0, 0, 0, E, 0x51}, {0, 1, 0, E, 0x51}, {E4, 0, 0, 0, 0}}, flags)));
        // The finetune E5y set stays for the arpeggio and the portamento of
        // the rows after it.
        e.push_back(entry("e5y_then_arpeggio_" + table, tuned(0, 0, {{C5, 1, 0, E, 0x5F}, {0, 0, 0, 0, 0x47}, {0, 0, 0, 0, 0x47},
                                                                     {C5, 1, 0, E, 0x51}, {0, 0, 0, 0, 0x37}, {C5, 0, 0, 0, 0}}, flags)));
        e.push_back(entry("e5y_then_porta_" + table, tuned(0, 0, {{C5, 1, 0, E, 0x5F}, {E4, 0, 0, 3, 0x40}, {0, 0, 0, 3, 0},
                                                                  {C5, 1, 0, E, 0x51}, {A4, 0, 0, 3, 0x40}, {0, 0, 0, 3, 0}}, flags)));
        e.push_back(entry("e5y_on_porta_row_" + table, tuned(0, 0, {{C5, 1, 0, 0, 0}, {E4, 0, 0, 3, 0x40}, {0, 0, 0, E, 0x5F},
                                                                    {A4, 0, 0, 3, 0x40}, {0, 0, 0, 3, 0}}, flags)));
        e.push_back(entry("e5y_with_note_delay_" + table, tuned(0, 0, {{C5, 1, 0, E, 0x5F}, {E4, 1, 0, E, 0xD2},
                                                                       {0, 0, 0, 0, 0}, {A4, 0, 0, E, 0xD3}}, flags)));
        e.push_back(entry("e5y_with_vibrato_" + table, tuned(0, 0, {{C5, 1, 0, E, 0x5F}, {0, 0, 0, 4, 0x48}, {0, 0, 0, 4, 0}}, flags)));
        // Arpeggio on finetuned samples, below and above zero.
        e.push_back(entry("arpeggio_finetune_" + table, tuned(-64, 64, {{C5, 1, 0, 0, 0x47}, {0, 0, 0, 0, 0x3C}, {E4, 1, 0, 0, 0x59},
                                                                        {C5, 2, 0, 0, 0x47}, {0, 0, 0, 0, 0x3C}, {E4, 2, 0, 0, 0x59}}, flags)));
        e.push_back(entry("arpeggio_finetune_small_" + table, tuned(-7, 7, {{C5, 1, 0, 0, 0x47}, {0, 0, 0, 0, 0x3C},
                                                                           {C5, 2, 0, 0, 0x47}, {0, 0, 0, 0, 0x3C}}, flags)));
        e.push_back(entry("porta_finetune_" + table, tuned(-64, 64, {{C5, 1, 0, 0, 0}, {E4, 0, 0, 3, 0x20}, {0, 0, 0, 3, 0},
                                                                     {C5, 2, 0, 0, 0}, {E4, 0, 0, 3, 0x20}, {0, 0, 0, 3, 0}}, flags)));
        e.push_back(entry("porta_other_finetune_" + table, tuned(-64, 64, {{C5, 1, 0, 0, 0}, {E4, 2, 0, 3, 0x20}, {0, 0, 0, 3, 0},
                                                                           {A4, 2, 0, 0, 0}, {E4, 1, 0, 3, 0x20}, {0, 0, 0, 3, 0}}, flags)));
    }
    // The volume column's slides with 0: the memory each keeps or shares.
    e.push_back(entry("volume_column_slide_zero_down", tuned(0, 0, {{C5, 1, 0, 0, 0}, {0, 0, 0x62, 0, 0}, {0, 0, 0x60, 0, 0},
                                                                    {0, 0, 0x40, 0, 0}, {0, 0, 0x60, 0, 0}})));
    e.push_back(entry("volume_column_slide_zero_up", tuned(0, 0, {{C5, 1, 0x10, 0, 0}, {0, 0, 0x72, 0, 0}, {0, 0, 0x70, 0, 0},
                                                                  {0, 0, 0x10, 0, 0}, {0, 0, 0x70, 0, 0}})));
    e.push_back(entry("volume_column_slide_zero_after_other_way", tuned(0, 0, {{C5, 1, 0x30, 0, 0}, {0, 0, 0x63, 0, 0}, {0, 0, 0x70, 0, 0},
                                                                               {0, 0, 0x30, 0, 0}, {0, 0, 0x72, 0, 0}, {0, 0, 0x60, 0, 0}})));
    e.push_back(entry("volume_column_slide_zero_after_axy", tuned(0, 0, {{C5, 1, 0x30, 0, 0}, {0, 0, 0, 0x0A, 0x03}, {0, 0, 0x60, 0, 0},
                                                                         {0, 0, 0x30, 0, 0}, {0, 0, 0, 0x0A, 0x20}, {0, 0, 0x70, 0, 0}})));
    e.push_back(entry("axy_zero_after_volume_column_slide", tuned(0, 0, {{C5, 1, 0x30, 0, 0}, {0, 0, 0x63, 0, 0}, {0, 0, 0, 0x0A, 0},
                                                                         {0, 0, 0x10, 0, 0}, {0, 0, 0x72, 0, 0}, {0, 0, 0, 0x0A, 0}})));
    // The peers part on the volume column's panning slides (their amount and
    // whether 0 repeats one).
    e.push_back(entry("volume_column_panning_slide_zero", tuned(0, 0, {{C5, 1, 0xC8, 0, 0}, {0, 0, 0xD3, 0, 0}, {0, 0, 0xD0, 0, 0},
                                                                       {0, 0, 0xC8, 0, 0}, {0, 0, 0xE3, 0, 0}, {0, 0, 0xE0, 0, 0}})));
    // Tremor: memory with T00, across notes with and without an
    // instrument number, an instrument number alone, another instrument.
    e.push_back(entry("tremor_memory", tuned(0, 0, {{C5, 1, 0, T, 0x21}, {0, 0, 0, T, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, T, 0},
                                                    {0, 0, 0, T, 0x13}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_across_notes", tuned(0, 0, {{C5, 1, 0, T, 0x21}, {E4, 0, 0, T, 0}, {A4, 0, 0, T, 0},
                                                          {C5, 1, 0, T, 0}, {E4, 1, 0, T, 0}, {0, 0, 0, T, 0}})));
    // Phases of three ticks over rows of five later ticks: a note without an
    // instrument number, a delayed one, an instrument number alone.
    e.push_back(entry("tremor_phase_plain", tuned(0, 0, {{C5, 1, 0, T, 0x10}, {0, 0, 0, T, 0}, {0, 0, 0, T, 0},
                                                         {0, 0, 0, T, 0}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_phase_note", tuned(0, 0, {{C5, 1, 0, T, 0x10}, {0, 0, 0, T, 0}, {E4, 0, 0, T, 0},
                                                        {0, 0, 0, T, 0}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_phase_delayed_note", tuned(0, 0, {{C5, 1, 0, T, 0x10}, {0, 0, 0, T, 0}, {E4, 0, 0, E, 0xD1},
                                                                {0, 0, 0, T, 0}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_phase_delayed_instrument", tuned(0, 0, {{C5, 1, 0, T, 0x10}, {0, 0, 0, T, 0}, {E4, 1, 0, E, 0xD1},
                                                                      {0, 0, 0, T, 0}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_phase_instrument", tuned(0, 0, {{C5, 1, 0, T, 0x10}, {0, 0, 0, T, 0}, {0, 1, 0, 0, 0},
                                                              {0, 0, 0, T, 0}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_phase_volume", tuned(0, 0, {{C5, 1, 0, T, 0x10}, {0, 0, 0, T, 0}, {0, 0, 0x30, 0, 0},
                                                          {0, 0, 0, T, 0}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_instrument_alone", tuned(0, 0, {{C5, 1, 0, T, 0x21}, {0, 1, 0, T, 0}, {0, 0, 0, T, 0},
                                                              {0, 1, 0, 0, 0}, {0, 0, 0, T, 0}})));
    e.push_back(entry("tremor_instrument_change", tuned(0, 0, {{C5, 1, 0, T, 0x32}, {0, 0, 0, T, 0}, {E4, 2, 0, T, 0},
                                                               {0, 0, 0, T, 0}, {0, 1, 0, T, 0x11}, {A4, 2, 0x20, T, 0},
                                                               {0, 0, 0, T, 0}})));
    // After a tremor has left the note off: an empty row, a slide, a volume.
    e.push_back(entry("tremor_ends_off", tuned(0, 0, {{C5, 1, 0x30, T, 0x10}, {0, 0, 0, 0, 0}, {0, 0, 0, T, 0x10},
                                                      {0, 0, 0, 0x0A, 0x10}, {0, 0, 0, T, 0x10}, {0, 0, 0, 0x0A, 0x01},
                                                      {0, 0, 0, T, 0x10}, {0, 0, 0x30, 0, 0}, {0, 0, 0, T, 0x10},
                                                      {0, 0, 0, E, 0xA1}, {0, 0, 0, T, 0x10}, {E4, 0, 0, 0, 0}})));
    e.push_back(entry("tremor_with_envelope", [] {
        auto m = tuned(0, 0, {{C5, 1, 0x30, T, 0x10}, {0, 0, 0, 0, 0}, {0, 0, 0, T, 0x12}, {0, 0, 0, 0, 0}});
        m.instruments[0].volume_envelope.points = {{0, 64}, {40, 32}, {80, 64}};
        m.instruments[0].volume_envelope.flags = xmwriter::envelope_on;
        return m;
    }()));
    e.push_back(entry("tremor_with_volume_column", tuned(0, 0, {{C5, 1, 0x30, T, 0x12}, {0, 0, 0x20, T, 0}, {0, 0, 0x62, T, 0},
                                                                {0, 0, 0x84, T, 0}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("tremor_pattern_delay", [] {
        auto m = tuned(0, 0, {{C5, 1, 0, T, 0x12}, {0, 0, 0, T, 0}, {0, 0, 0, T, 0}});
        m.channel_count = 2;
        m.patterns[0] = xmwriter::make_pattern(16, 2);
        put(m, 0, 0, {C5, 1, 0, T, 0x12});
        put(m, 1, 0, {0, 0, 0, T, 0});
        put(m, 2, 0, {0, 0, 0, T, 0});
        put(m, 1, 1, {0, 0, 0, E, 0xE2});
        return m;
    }()));
    e.push_back(entry("tremor_speed_changes", tuned(0, 0, {{C5, 1, 0, T, 0x21}, {0, 0, 0, 0x0F, 0x03}, {0, 0, 0, T, 0},
                                                           {0, 0, 0, 0x0F, 0x07}, {0, 0, 0, T, 0}, {0, 0, 0, T, 0x00}})));
    e.push_back(entry("tremor_note_delay", tuned(0, 0, {{C5, 1, 0, T, 0x11}, {E4, 1, 0, E, 0xD3}, {0, 0, 0, T, 0},
                                                        {A4, 0, 0, E, 0xD2}, {0, 0, 0, T, 0}})));
    return e;
}

}  // namespace corpus
// clang-format on
