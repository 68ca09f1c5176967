#include "tools/oracle/corpus.h"

#include <cmath>

namespace corpus {

namespace {

using xmwriter::Cell;

xmwriter::Sample looped_wave() {
    xmwriter::Sample s;
    s.sixteen_bit = true;
    // A saw with a little square: bright enough that pitch and phase show.
    for (int i = 0; i < 128; ++i) s.pcm.push_back(static_cast<std::int16_t>((i - 64) * 300 + (i < 64 ? 6000 : -6000)));
    s.loop = xmwriter::LoopType::forward;
    s.loop_start = 0;
    s.loop_length = 128;
    s.relative_note = 12;
    return s;
}

xmwriter::Sample decaying_pluck() {
    xmwriter::Sample s;
    for (int i = 0; i < 12000; ++i) {
        const double env = std::exp(-i / 3000.0);
        s.pcm.push_back(
            static_cast<std::int16_t>(std::lround(100 * env * std::sin(i * 0.11) + 20 * env * std::sin(i * 0.37))));
    }
    return s;
}

xmwriter::Instrument instrument_of(xmwriter::Sample s, const std::string& name) {
    xmwriter::Instrument ins;
    ins.name = name;
    ins.samples.push_back(std::move(s));
    return ins;
}

}  // namespace

xmwriter::Module base(int channels, int rows) {
    xmwriter::Module m;
    m.tracker_name = "FastTracker v2.00";
    m.channel_count = static_cast<std::uint16_t>(channels);
    m.orders = {0};
    m.patterns.push_back(xmwriter::make_pattern(rows, channels));
    m.instruments.push_back(instrument_of(looped_wave(), "lead"));
    m.instruments.push_back(instrument_of(decaying_pluck(), "pluck"));

    xmwriter::Instrument pad_ins = instrument_of(looped_wave(), "pad");
    pad_ins.volume_envelope.points = {{0, 0}, {8, 64}, {24, 40}, {60, 10}, {90, 0}};
    pad_ins.volume_envelope.sustain = 2;
    pad_ins.volume_envelope.flags = xmwriter::envelope_on | xmwriter::envelope_sustain;
    pad_ins.fadeout = 800;
    m.instruments.push_back(pad_ins);

    xmwriter::Instrument sweep_ins = instrument_of(looped_wave(), "sweep");
    sweep_ins.panning_envelope.points = {{0, 0}, {16, 64}, {32, 0}};
    sweep_ins.panning_envelope.flags = xmwriter::envelope_on | xmwriter::envelope_loop;
    sweep_ins.panning_envelope.loop_start = 0;
    sweep_ins.panning_envelope.loop_end = 2;
    sweep_ins.volume_envelope.points = {{0, 64}, {6, 30}, {12, 64}};
    sweep_ins.volume_envelope.flags = xmwriter::envelope_on | xmwriter::envelope_loop;
    sweep_ins.volume_envelope.loop_start = 0;
    sweep_ins.volume_envelope.loop_end = 2;
    m.instruments.push_back(sweep_ins);

    xmwriter::Instrument wobble_ins = instrument_of(looped_wave(), "wobble");
    wobble_ins.vibrato_type = 0;
    wobble_ins.vibrato_sweep = 8;
    wobble_ins.vibrato_depth = 8;
    wobble_ins.vibrato_rate = 20;
    m.instruments.push_back(wobble_ins);
    return m;
}

int add_pattern(xmwriter::Module& m, int rows) {
    m.patterns.push_back(xmwriter::make_pattern(rows, m.channel_count));
    return static_cast<int>(m.patterns.size()) - 1;
}

void put(xmwriter::Module& m, int row, int channel, Cell cell, int pattern) {
    m.patterns[static_cast<std::size_t>(pattern)].at(row, channel) = cell;
}

void bed(xmwriter::Module& m, int pattern) {
    const int rows = m.patterns[static_cast<std::size_t>(pattern)].rows;
    put(m, 0, 0, {C4, lead, 0x30, 0, 0}, pattern);
    if (rows > 1) put(m, rows / 2, 0, {G4, lead, 0x30, 0, 0}, pattern);
}

Entry entry(const std::string& name, const xmwriter::Module& m) { return {name, xmwriter::write_xm(m)}; }

}  // namespace corpus
