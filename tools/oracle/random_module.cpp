#include "tools/oracle/random_module.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace oracle {

std::uint64_t Draw::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

constexpr std::uint8_t fx_E = 0x0E;

// A periodic wave of `length` frames in one of a few shapes.
std::vector<std::int16_t> wave(Draw& draw, int length, int period, bool sixteen_bit) {
    const int shape = draw.below(5);
    const int top = sixteen_bit ? 30000 : 120;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double phase = static_cast<double>(i % period) / period;
        double v = 0;
        switch (shape) {
        case 0: v = std::sin(phase * 6.283185307179586); break;
        case 1: v = 2 * phase - 1; break;
        case 2: v = phase < 0.5 ? 1 : -1; break;
        case 3: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
        default: v = 0.6 * std::sin(phase * 6.283185307179586) + 0.4 * std::sin(phase * 18.84955592153876); break;
        }
        pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v * top);
    }
    return pcm;
}

// Loops start and end on whole wave periods, so that each player's way of
// reading across the loop's ends gives the same frames.
xmwriter::Sample random_sample(Draw& draw) {
    xmwriter::Sample s;
    s.sixteen_bit = draw.chance(50);
    const int period = draw.between(8, 64);
    const int periods = draw.between(2, 3000 / period);
    const int length = period * periods;
    s.pcm = wave(draw, length, period, s.sixteen_bit);
    const int loop = draw.below(3);
    s.loop = loop == 0   ? xmwriter::LoopType::none
             : loop == 1 ? xmwriter::LoopType::forward
                         : xmwriter::LoopType::ping_pong;
    if (s.loop != xmwriter::LoopType::none) {
        const int first = draw.below(periods);
        s.loop_start = static_cast<std::uint32_t>(first * period);
        s.loop_length = static_cast<std::uint32_t>(draw.between(1, periods - first) * period);
    }
    // A sample without loop fades out over its last frames, so that it
    // ends without a step that some players smooth away over a while.
    const int fade = std::min(length, 32);
    for (int i = 0; s.loop == xmwriter::LoopType::none && i < fade; ++i) {
        std::int16_t& v = s.pcm[static_cast<std::size_t>(length - fade + i)];
        v = static_cast<std::int16_t>(v * (fade - 1 - i) / fade);
    }
    s.volume = static_cast<std::uint8_t>(draw.chance(40) ? 64 : draw.between(0, 64));
    s.finetune = static_cast<std::int8_t>(draw.chance(50) ? 0 : draw.between(-16, 15) * 8);
    s.panning = static_cast<std::uint8_t>(draw.chance(40) ? 128 : draw.between(0, 255));
    s.relative_note = static_cast<std::int8_t>(draw.chance(50) ? 0 : draw.between(-12, 12));
    return s;
}

// Off, sustain, loop, or both; points rising in x.
xmwriter::Envelope random_envelope(Draw& draw) {
    xmwriter::Envelope e;
    if (draw.chance(40)) return e;
    const int count = draw.between(2, 6);
    int x = 0;
    for (int i = 0; i < count; ++i) {
        e.points.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(draw.between(0, 64))});
        x += draw.between(1, 24);
    }
    e.flags = xmwriter::envelope_on;
    const int kind = draw.below(4);  // plain, sustain, loop, both
    if (kind == 1 || kind == 3) {
        e.flags |= xmwriter::envelope_sustain;
        e.sustain = static_cast<std::uint8_t>(draw.below(count));
    }
    if (kind == 2 || kind == 3) {
        e.flags |= xmwriter::envelope_loop;
        e.loop_start = static_cast<std::uint8_t>(draw.below(count));
        e.loop_end = static_cast<std::uint8_t>(draw.between(e.loop_start, count - 1));
    }
    return e;
}

xmwriter::Instrument random_instrument(Draw& draw) {
    xmwriter::Instrument ins;
    const int samples = draw.chance(60) ? 1 : draw.between(2, 3);
    for (int i = 0; i < samples; ++i) ins.samples.push_back(random_sample(draw));
    // Keymap: consecutive ranges of notes per sample.
    int slot = 0;
    for (int n = 0; n < 96; ++n) {
        if (samples > 1 && draw.chance(4)) slot = draw.below(samples);
        ins.keymap[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(slot);
    }
    ins.volume_envelope = random_envelope(draw);
    ins.panning_envelope = random_envelope(draw);
    ins.fadeout = static_cast<std::uint16_t>(draw.chance(50) ? 0 : draw.between(1, 4095));
    if (draw.chance(40)) {
        ins.vibrato_type = static_cast<std::uint8_t>(draw.below(4));
        ins.vibrato_sweep = static_cast<std::uint8_t>(draw.chance(50) ? 0 : draw.between(1, 255));
        ins.vibrato_depth = static_cast<std::uint8_t>(draw.between(1, 15));
        ins.vibrato_rate = static_cast<std::uint8_t>(draw.between(1, 63));
    }
    return ins;
}

// The effects a module works with: a few of every kind, so that a module
// that differs points at few behaviours.
struct Palette {
    std::vector<int> effects;  // effect number, or 0x100 + x for Exy
    std::vector<int> volumes;  // high nibble 1..F of the volume column (1..5: set volume)
    int effect_percent = 0, volume_percent = 0;
};

int random_effect_kind(Draw& draw) {
    // 0..F, G, H, K, L, P, R, T, X and E1..EE.
    static const int kinds[] = {0,     1,     2,     3,     4,     5,     6,     7,     8,     9,
                                0xA,   0xB,   0xC,   0xD,   0xF,   16,    17,    20,    21,    25,
                                27,    29,    33,    0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107,
                                0x108, 0x109, 0x10A, 0x10B, 0x10C, 0x10D, 0x10E};
    return kinds[draw.below(static_cast<int>(sizeof kinds / sizeof kinds[0]))];
}

Palette random_palette(Draw& draw) {
    Palette p;
    const int effects = draw.between(1, 4);
    for (int i = 0; i < effects; ++i) p.effects.push_back(random_effect_kind(draw));
    const int volumes = draw.between(0, 2);
    for (int i = 0; i < volumes; ++i) p.volumes.push_back(draw.between(1, 15));
    p.effect_percent = draw.between(10, 50);
    p.volume_percent = draw.between(10, 40);
    return p;
}

// A parameter for the effect; zero now and then, for the memories.
std::uint8_t effect_parameter(Draw& draw, int kind, int rows, int orders) {
    if (kind != 0xB && kind != 0xD && kind != 0xF && draw.chance(25)) return 0;
    switch (kind) {
    case 0xB: return static_cast<std::uint8_t>(draw.below(orders + 1));
    case 0xD: {
        const int row = draw.below(rows + 1);
        return static_cast<std::uint8_t>((row / 10) << 4 | row % 10);
    }
    case 0xC:
    case 16: return static_cast<std::uint8_t>(draw.between(0, 70));
    case 0xF: return static_cast<std::uint8_t>(draw.chance(50) ? draw.between(1, 12) : draw.between(50, 220));
    case 20: return static_cast<std::uint8_t>(draw.below(8));
    case 21: return static_cast<std::uint8_t>(draw.below(64));
    case 33: return static_cast<std::uint8_t>((draw.between(1, 2) << 4) | draw.below(16));
    case 0x103:
    case 0x106:  // glissando, pattern loop: small counts
    case 0x10E: return static_cast<std::uint8_t>((kind & 0x0F) << 4 | draw.below(4));
    default: break;
    }
    if (kind >= 0x100) return static_cast<std::uint8_t>((kind & 0x0F) << 4 | draw.below(16));
    return static_cast<std::uint8_t>(draw.below(256));
}

std::uint8_t volume_byte(Draw& draw, int kind) {
    if (kind <= 5) return static_cast<std::uint8_t>(0x10 + draw.between(0, 64));
    return static_cast<std::uint8_t>(kind << 4 | (draw.chance(20) ? 0 : draw.below(16)));
}

void fill_cell(Draw& draw, xmwriter::Cell& cell, const Palette& palette, int instruments, int rows, int orders) {
    const int what = draw.below(100);
    if (what < 35) {
        cell.note = static_cast<std::uint8_t>(draw.between(25, 84));  // octaves 2..6
    } else if (what < 42) {
        cell.note = xmwriter::key_off;
    }
    // Instrument numbers alone, beside notes and beside key offs; now and
    // then one the module does not have.
    if (draw.chance(cell.note != 0 && cell.note != xmwriter::key_off ? 70 : 12))
        cell.instrument = static_cast<std::uint8_t>(draw.chance(3) ? instruments + 1 : draw.between(1, instruments));
    if (!palette.volumes.empty() && draw.chance(palette.volume_percent))
        cell.volume = volume_byte(
            draw, palette.volumes[static_cast<std::size_t>(draw.below(static_cast<int>(palette.volumes.size())))]);
    if (draw.chance(palette.effect_percent)) {
        const int kind =
            palette.effects[static_cast<std::size_t>(draw.below(static_cast<int>(palette.effects.size())))];
        // Jumps and breaks are rarer, so that a module still plays its rows.
        if ((kind == 0xB || kind == 0xD) && !draw.chance(15)) return;
        cell.effect = static_cast<std::uint8_t>(kind >= 0x100 ? fx_E : kind);
        cell.param = effect_parameter(draw, kind, rows, orders);
    }
}

}  // namespace

xmwriter::Module random_module(std::uint64_t seed) {
    Draw draw(seed * 0x2545F4914F6CDD1Dull + 1);
    xmwriter::Module m;
    m.tracker_name = "FastTracker v2.00";
    m.channel_count = static_cast<std::uint16_t>(draw.between(1, 8));
    m.flags = draw.chance(75) ? 1 : 0;
    m.default_tempo = static_cast<std::uint16_t>(draw.between(2, 8));
    m.default_bpm = static_cast<std::uint16_t>(draw.between(90, 200));
    const int instruments = draw.between(1, 4);
    for (int i = 0; i < instruments; ++i) m.instruments.push_back(random_instrument(draw));
    const int patterns = draw.between(1, 4);
    const int orders = draw.between(patterns, patterns + 2);
    for (int i = 0; i < orders; ++i)
        m.orders.push_back(static_cast<std::uint8_t>(i < patterns ? i : draw.below(patterns)));
    m.restart_position = static_cast<std::uint16_t>(draw.chance(80) ? 0 : draw.below(orders));
    const Palette palette = random_palette(draw);
    for (int p = 0; p < patterns; ++p) {
        const int rows = draw.between(8, 24);
        xmwriter::Pattern& pattern = m.patterns.emplace_back(xmwriter::make_pattern(rows, m.channel_count));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < m.channel_count; ++c) {
                // The first row starts a note on most channels.
                xmwriter::Cell& cell = pattern.at(r, c);
                if (r == 0 && draw.chance(70)) {
                    cell.note = static_cast<std::uint8_t>(draw.between(37, 72));
                    cell.instrument = static_cast<std::uint8_t>(draw.between(1, instruments));
                    continue;
                }
                if (draw.chance(45)) fill_cell(draw, cell, palette, instruments, rows, orders);
            }
    }
    return m;
}

std::vector<std::uint8_t> module_bytes_as_ft2(const xmwriter::Module& module) {
    std::vector<std::uint8_t> bytes = xmwriter::write_xm(module);
    constexpr std::size_t at = 38, field = 20;
    if (bytes.size() < at + field) return bytes;
    bool end = false;
    for (std::size_t i = at; i < at + field; ++i) {
        if (bytes[i] == 0) end = true;
        if (end) bytes[i] = ' ';
    }
    return bytes;
}

}  // namespace oracle
