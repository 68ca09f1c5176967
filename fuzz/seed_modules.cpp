#include "fuzz/seed_modules.h"

#include <cmath>
#include <cstdint>

namespace {

using xmwriter::Cell;
using xmwriter::Instrument;
using xmwriter::LoopType;
using xmwriter::Module;
using xmwriter::note_of;
using xmwriter::Sample;

Module empty_module(int channels, int rows) {
    Module m;
    m.channel_count = static_cast<std::uint16_t>(channels);
    m.orders = {0};
    m.patterns.push_back(xmwriter::make_pattern(rows, channels));
    return m;
}

// One cycle of a sine of `frames` frames, scaled to the sample's depth.
Sample sine_sample(int frames, bool sixteen_bit, LoopType loop) {
    Sample s;
    s.sixteen_bit = sixteen_bit;
    const double peak = sixteen_bit ? 20000.0 : 100.0;
    for (int i = 0; i < frames; ++i) s.pcm.push_back(static_cast<std::int16_t>(peak * std::sin(6.283184 * i / frames)));
    s.loop = loop;
    if (loop != LoopType::none) {
        s.loop_start = static_cast<std::uint32_t>(frames / 4);
        s.loop_length = static_cast<std::uint32_t>(frames / 2);
    }
    return s;
}

Instrument one_sample_instrument(Sample s) {
    Instrument ins;
    ins.samples.push_back(std::move(s));
    return ins;
}

// Two samples split across the keyboard, both envelopes on with sustain and
// loop, auto-vibrato and a fadeout.
Instrument enveloped_instrument() {
    Instrument ins;
    ins.samples.push_back(sine_sample(64, true, LoopType::forward));
    ins.samples.push_back(sine_sample(48, false, LoopType::ping_pong));
    for (int n = 48; n < 96; ++n) ins.keymap[n] = 1;
    ins.volume_envelope.points = {{0, 64}, {4, 40}, {10, 50}, {20, 10}, {40, 0}};
    ins.volume_envelope.sustain = 2;
    ins.volume_envelope.loop_start = 1;
    ins.volume_envelope.loop_end = 3;
    ins.volume_envelope.flags = xmwriter::envelope_on | xmwriter::envelope_sustain | xmwriter::envelope_loop;
    ins.panning_envelope.points = {{0, 0}, {8, 64}, {16, 32}};
    ins.panning_envelope.loop_start = 0;
    ins.panning_envelope.loop_end = 2;
    ins.panning_envelope.flags = xmwriter::envelope_on | xmwriter::envelope_loop;
    ins.vibrato_type = 1;
    ins.vibrato_sweep = 8;
    ins.vibrato_depth = 6;
    ins.vibrato_rate = 20;
    ins.fadeout = 800;
    return ins;
}

// Every effect 0..35 with a few parameters, spread over four channels with
// notes, key-offs and volume-column commands between them.
Module effect_sweep() {
    Module m = empty_module(4, 64);
    m.default_tempo = 3;
    m.instruments = {enveloped_instrument(), one_sample_instrument(sine_sample(32, false, LoopType::forward))};
    xmwriter::Pattern& p = m.patterns[0];
    const std::uint8_t params[] = {0x00, 0x37, 0xF1, 0x1F, 0xE4, 0x81};
    int row = 0;
    for (int effect = 0; effect < 36; ++effect) {
        if (effect == 0x0B || effect == 0x0D) continue;  // the flow pattern covers jumps and breaks
        const int channel = effect % 4;
        const std::uint8_t param = params[effect % 6];
        const std::uint8_t note = effect % 5 == 0 ? xmwriter::key_off : note_of(3 + effect % 3, effect % 12);
        p.at(row % 64, channel) =
            Cell{note, static_cast<std::uint8_t>(1 + effect % 2), 0, static_cast<std::uint8_t>(effect), param};
        row += 1;
    }
    // The volume column: set, slides, fine slides, vibrato, panning, portamento.
    const std::uint8_t volumes[] = {0x10, 0x50, 0x63, 0x75, 0x82, 0x93, 0xA4, 0xB5, 0xC8, 0xD2, 0xE3, 0xF4};
    for (int i = 0; i < 12; ++i) p.at(36 + i, 3) = Cell{note_of(4, i), 1, volumes[i], 0, 0};
    // The extended E commands.
    for (int x = 0; x < 16; ++x)
        p.at(48 + x, 2) = Cell{note_of(5, x % 12), 2, 0, 0x0E, static_cast<std::uint8_t>(x << 4 | (x % 3 + 1))};
    return m;
}

// Order flow: jumps, breaks, pattern loops, delays, tempo and speed changes,
// a restart position.
Module flow_module() {
    Module m = empty_module(2, 16);
    m.orders = {0, 1, 2, 1};
    m.restart_position = 1;
    m.patterns.push_back(xmwriter::make_pattern(8, 2));
    m.patterns.push_back(xmwriter::make_pattern(32, 2));
    m.instruments = {one_sample_instrument(sine_sample(100, true, LoopType::forward))};
    m.patterns[0].at(0, 0) = Cell{note_of(4, 0), 1, 0, 0x0F, 0x02};     // speed 2
    m.patterns[0].at(2, 1) = Cell{0, 0, 0, 0x0E, 0x60};                 // loop start
    m.patterns[0].at(4, 1) = Cell{0, 0, 0, 0x0E, 0x62};                 // loop twice
    m.patterns[0].at(6, 0) = Cell{0, 0, 0, 0x0E, 0xE2};                 // row delay
    m.patterns[0].at(8, 0) = Cell{0, 0, 0, 0x0D, 0x05};                 // break to row 5
    m.patterns[1].at(1, 0) = Cell{note_of(5, 4), 1, 0x40, 0x0F, 0xFF};  // tempo 255
    m.patterns[1].at(3, 1) = Cell{0, 0, 0, 0x0B, 0x02};                 // jump to order 2
    m.patterns[2].at(0, 0) = Cell{note_of(2, 7), 1, 0, 0x0F, 0x20};     // tempo 32
    m.patterns[2].at(5, 1) = Cell{0, 0, 0, 0x0B, 0x00};                 // jump and break on one row
    m.patterns[2].at(5, 0) = Cell{0, 0, 0, 0x0D, 0x10};
    m.patterns[2].at(7, 0) = Cell{0, 0, 0, 0x0F, 0x00};  // speed 0
    return m;
}

// Samples of every depth and loop kind, one per channel, with offsets.
Module sample_kinds() {
    Module m = empty_module(6, 8);
    m.default_tempo = 2;
    const LoopType loops[] = {LoopType::none, LoopType::forward, LoopType::ping_pong};
    for (int i = 0; i < 6; ++i) {
        m.instruments.push_back(one_sample_instrument(sine_sample(40 + 8 * i, i % 2 == 1, loops[i % 3])));
        m.patterns[0].at(0, i) = Cell{note_of(1 + i, 2 * i), static_cast<std::uint8_t>(i + 1), 0, 0x09, 0x00};
        m.patterns[0].at(4, i) = Cell{note_of(7, 11), static_cast<std::uint8_t>(i + 1), 0, 0x09, 0x01};
    }
    return m;
}

// An unpacked pattern, an empty one omitted from the file, an order naming
// a pattern the file lacks, an instrument without samples, amiga periods.
Module mixed_layout() {
    Module m = empty_module(3, 4);
    m.flags = 0;
    m.orders = {0, 1, 3};
    m.patterns.push_back(xmwriter::make_pattern(2, 3));
    m.patterns[0].packing = xmwriter::Packing::unpacked;
    m.patterns[0].at(0, 0) = Cell{note_of(4, 0), 2, 0x30, 0x01, 0x10};
    m.patterns[0].at(1, 2) = Cell{xmwriter::key_off, 0, 0, 0, 0};
    m.instruments = {Instrument{}, one_sample_instrument(sine_sample(20, false, LoopType::forward))};
    return m;
}

// Shapes the loader must refuse or mend.
Module many_channels() {
    Module m = empty_module(40, 2);
    m.patterns[0].at(1, 39) = Cell{note_of(4, 0), 1, 0, 0, 0};
    m.instruments = {one_sample_instrument(sine_sample(16, false, LoopType::none))};
    return m;
}

Module loop_past_end() {
    Module m = empty_module(1, 4);
    Sample s = sine_sample(32, true, LoopType::forward);
    s.loop_start = 20;
    s.loop_length = 40;
    m.instruments = {one_sample_instrument(s)};
    m.patterns[0].at(0, 0) = Cell{note_of(4, 0), 1, 0, 0, 0};
    return m;
}

Module zero_rows_and_bad_restart() {
    Module m = empty_module(2, 4);
    m.orders = {0, 1};
    m.restart_position = 9;
    xmwriter::Pattern& empty = m.patterns.emplace_back(xmwriter::make_pattern(1, 2));
    empty.rows_field = 0;
    m.instruments = {one_sample_instrument(sine_sample(16, false, LoopType::forward))};
    m.patterns[0].at(0, 0) = Cell{note_of(4, 0), 1, 0, 0, 0};
    return m;
}

Module seventeen_samples() {
    Module m = empty_module(1, 1);
    Instrument ins;
    for (int i = 0; i < 17; ++i) ins.samples.push_back(sine_sample(8, false, LoopType::none));
    m.instruments = {ins};
    return m;
}

}  // namespace

std::vector<SeedModule> seed_modules() {
    return {
        {"empty", empty_module(2, 4)},
        {"effect_sweep", effect_sweep()},
        {"flow", flow_module()},
        {"sample_kinds", sample_kinds()},
        {"mixed_layout", mixed_layout()},
        {"many_channels", many_channels()},
        {"loop_past_end", loop_past_end()},
        {"zero_rows_bad_restart", zero_rows_and_bad_restart()},
        {"seventeen_samples", seventeen_samples()},
    };
}
