// Modules on instruments, envelopes and samples.
#include "tools/oracle/corpus.h"

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace corpus {

namespace {

xmwriter::Module line(std::initializer_list<xmwriter::Cell> cells) {
    xmwriter::Module m = base(4, 16);
    bed(m);
    int r = 0;
    for (const xmwriter::Cell& c : cells) put(m, r++, 1, c);
    return m;
}

constexpr std::uint8_t off = xmwriter::key_off, L = 21, E = 0x0E;

}  // namespace

Entries instrument_modules() {
    Entries e;
    e.push_back(entry("envelope_sustain_release", line({{C5, pad, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {off, 0, 0, 0, 0}})));
    e.push_back(entry("envelope_loop", line({{C5, sweep, 0, 0, 0}, {}, {}, {}, {}, {}, {}, {}, {off, 0, 0, 0, 0}})));
    e.push_back(entry("envelope_retrigger_by_instrument", line({{C5, pad, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, pad, 0, 0, 0}, {E4, 0, 0, 0, 0}, {off, 0, 0, 0, 0}, {0, pad, 0, 0, 0}})));
    e.push_back(entry("envelope_position", line({{C5, pad, 0, 0, 0}, {0, 0, 0, L, 0x30}, {0, 0, 0, 0, 0}, {off, 0, 0, L, 0x04}, {0, 0, 0, 0, 0}, {C5, pad, 0, L, 0x50}})));
    e.push_back(entry("envelope_position_panning", line({{C5, sweep, 0, 0, 0}, {0, 0, 0, L, 0x08}, {0, 0, 0, 0, 0}, {0, 0, 0, L, 0x18}, {0, 0, 0, 0, 0}})));
    e.push_back(entry("envelope_position_no_envelope", line({{C5, lead, 0, L, 0x10}, {0, 0, 0, L, 0x00}, {off, 0, 0, 0, 0}})));
    {
        // Both envelopes, the volume one with a sustain point: where Lxx
        // moves the panning envelope too.
        auto m = line({{C5, 6, 0, 0, 0}, {0, 0, 0, L, 0x10}, {}, {0, 0, 0, L, 0x04}, {}, {off, 0, 0, L, 0x18}, {}});
        xmwriter::Instrument both = m.instruments[sweep - 1];
        both.volume_envelope = m.instruments[pad - 1].volume_envelope;
        m.instruments.push_back(both);
        e.push_back(entry("envelope_position_both_envelopes", m));
    }
    e.push_back(entry("panning_envelope", line({{C5, sweep, 0, 8, 0x40}, {}, {}, {}, {E4, sweep, 0xCF, 0, 0}, {}, {}, {}, {C5, sweep, 0xC0, 0, 0}})));
    e.push_back(entry("fadeout", line({{C5, pad, 0, 0, 0}, {0, 0, 0, 0, 0}, {off, 0, 0, 0, 0}, {}, {}, {}, {C5, pad, 0, 0, 0}, {off, 0, 0, 0, 0}, {0, pad, 0, 0, 0}})));
    e.push_back(entry("auto_vibrato", line({{C5, wobble, 0, 0, 0}, {}, {}, {}, {E4, wobble, 0, 4, 0x24}, {}, {}, {G4, 0, 0, 0, 0}})));
    {
        auto m = line({{C5, wobble, 0, 0, 0}, {}, {}, {E4, wobble, 0, 0, 0}, {}, {}, {G4, wobble, 0, 0, 0}});
        for (int type = 1; type <= 3; ++type) {
            xmwriter::Instrument ins = m.instruments[wobble - 1];
            ins.vibrato_type = static_cast<std::uint8_t>(type);
            ins.vibrato_sweep = 0;
            m.instruments.push_back(ins);
        }
        put(m, 3, 1, {E4, 6, 0, 0, 0});
        put(m, 6, 1, {G4, 7, 0, 0, 0});
        put(m, 9, 1, {C5, 8, 0, 0, 0});
        e.push_back(entry("auto_vibrato_waveforms", m));
    }
    {
        auto m = line({{C4, 6, 0, 0, 0}, {C5, 6, 0, 0, 0}, {n(6, 0), 6, 0, 0, 0}, {G4, 0, 0, 0, 0}, {n(6, 0), 0, 0, 0, 0}});
        xmwriter::Instrument multi = m.instruments[lead - 1];
        multi.samples.push_back(m.instruments[pluck - 1].samples[0]);
        multi.samples.push_back(m.instruments[lead - 1].samples[0]);
        multi.samples.back().relative_note = 0;
        for (int k = 0; k < 96; ++k) multi.keymap[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k < 50 ? 0 : k < 65 ? 1 : 2);
        m.instruments.push_back(multi);
        e.push_back(entry("keymap_samples", m));
    }
    {
        auto m = line({{C5, 6, 0, 0, 0}, {}, {}, {E4, 6, 0, 0, 0}, {}, {}, {G4, 6, 0, 0, 0}});
        xmwriter::Instrument ping = m.instruments[lead - 1];
        ping.samples[0].loop = xmwriter::LoopType::ping_pong;
        ping.samples[0].loop_start = 32;
        ping.samples[0].loop_length = 64;
        m.instruments.push_back(ping);
        e.push_back(entry("ping_pong_loop", m));
    }
    {
        auto m = line({{C5, 6, 0, 0, 0}, {}, {E4, 6, 0, 0, 0}, {}, {G4, 7, 0, 0, 0}});
        xmwriter::Instrument tuned = m.instruments[lead - 1];
        tuned.samples[0].relative_note = -5;
        tuned.samples[0].finetune = 37;
        m.instruments.push_back(tuned);
        tuned.samples[0].finetune = -90;
        tuned.samples[0].volume = 40;
        tuned.samples[0].panning = 30;
        m.instruments.push_back(tuned);
        e.push_back(entry("relative_note_finetune", m));
    }
    e.push_back(entry("note_without_instrument", line({{C5, pluck, 0x20, 0, 0}, {E4, 0, 0, 0, 0}, {0, pluck, 0, 0, 0}, {G4, 0, 0, 0, 0}, {0, lead, 0, 0, 0}, {C5, 0, 0, 0, 0}})));
    e.push_back(entry("instrument_beyond_count", line({{C5, lead, 0, 0, 0}, {E4, 40, 0, 0, 0}, {0, 0, 0, 0, 0}, {G4, 0, 0, 0, 0}, {C5, lead, 0, 0, 0}})));
    e.push_back(entry("instrument_without_note_switch", line({{C5, lead, 0, 0, 0}, {0, pluck, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, sweep, 0x30, 0, 0}, {E4, 0, 0, 0, 0}})));
    return e;
}

}  // namespace corpus
// clang-format on
