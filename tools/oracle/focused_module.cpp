#include "tools/oracle/focused_module.h"

#include <algorithm>
#include <cmath>

namespace oracle {

namespace {

// A sine or triangle of whole periods, 16-bit, looped forward over a whole
// number of periods, centred, untuned. (Samples that end make windows of
// near silence, where the peers part over their smoothing.)
xmwriter::Sample plain_sample(Draw& draw) {
    xmwriter::Sample s;
    s.sixteen_bit = true;
    const int period = draw.between(16, 64);
    const int periods = draw.between(2000, 8000) / period;
    const bool sine = draw.chance(50);
    s.pcm.resize(static_cast<std::size_t>(period) * static_cast<std::size_t>(periods));
    for (std::size_t i = 0; i < s.pcm.size(); ++i) {
        const double phase = static_cast<double>(i % static_cast<std::size_t>(period)) / period;
        const double v = sine ? std::sin(phase * 6.283185307179586) : phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        s.pcm[i] = static_cast<std::int16_t>(v * 24000);
    }
    s.loop = xmwriter::LoopType::forward;
    const int first = draw.below(periods / 2);
    s.loop_start = static_cast<std::uint32_t>(first * period);
    s.loop_length = static_cast<std::uint32_t>((periods - first) * period);
    s.volume = static_cast<std::uint8_t>(draw.between(40, 64));
    return s;
}

// Half of them with a volume envelope that holds at a sustain point, a
// fadeout now and then.
xmwriter::Instrument plain_instrument(Draw& draw) {
    xmwriter::Instrument ins;
    ins.samples.push_back(plain_sample(draw));
    if (draw.chance(50)) {
        xmwriter::Envelope& e = ins.volume_envelope;
        const int top = draw.between(40, 64);
        e.points = {
            {0, static_cast<std::uint16_t>(top)},
            {static_cast<std::uint16_t>(draw.between(4, 16)), static_cast<std::uint16_t>(draw.between(24, top))},
            {static_cast<std::uint16_t>(draw.between(20, 40)), static_cast<std::uint16_t>(draw.between(0, 24))}};
        e.flags = xmwriter::envelope_on | xmwriter::envelope_sustain;
        e.sustain = 1;
    }
    if (draw.chance(40)) ins.fadeout = static_cast<std::uint16_t>(draw.between(256, 2048));
    return ins;
}

// The share of cells the family fills: a few in a module, so that the peers
// mostly agree on all of them; plain notes between them.
constexpr int focus_percent = 8;

}  // namespace

const Focus* find_focus(std::string_view name) {
    for (const Focus& f : focuses())
        if (name == f.name) return &f;
    return nullptr;
}

std::string focus_list() {
    std::string out;
    for (const Focus& f : focuses()) {
        std::string name = std::string("    ") + f.name;
        name.resize(std::max<std::size_t>(name.size() + 1, 17), ' ');
        out += name + f.about + "\n";
    }
    return out;
}

std::uint8_t focus_note(Draw& draw) { return static_cast<std::uint8_t>(draw.between(37, 72)); }

std::uint8_t focus_instrument(Draw& draw, const FocusPlace& place) {
    return static_cast<std::uint8_t>(draw.between(1, place.instruments));
}

std::uint8_t focus_set_volume(Draw& draw) { return static_cast<std::uint8_t>(0x10 + draw.between(0, 64)); }

void plain_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place) {
    cell.note = focus_note(draw);
    cell.instrument = focus_instrument(draw, place);
}

xmwriter::Module focused_module(std::uint64_t seed, const Focus& focus) {
    Draw draw(seed * 0x2545F4914F6CDD1Dull + 1);
    xmwriter::Module m;
    m.tracker_name = "FastTracker v2.00";
    m.channel_count = static_cast<std::uint16_t>(draw.between(1, 3));
    m.flags = draw.chance(focus.amiga_percent) ? 0 : 1;
    m.default_tempo = static_cast<std::uint16_t>(draw.between(3, 6));
    m.default_bpm = static_cast<std::uint16_t>(draw.between(100, 160));
    const int instruments = draw.between(2, 3);
    for (int i = 0; i < instruments; ++i) {
        m.instruments.push_back(plain_instrument(draw));
        if (focus.adjust_instrument) focus.adjust_instrument(draw, m.instruments.back());
    }
    const int patterns = draw.between(1, 2);
    for (int i = 0; i < patterns; ++i) m.orders.push_back(static_cast<std::uint8_t>(i));
    FocusPlace place;
    place.orders = patterns;
    place.instruments = instruments;
    place.tempo = m.default_tempo;
    for (int p = 0; p < patterns; ++p) {
        place.rows = draw.between(16, 32);
        xmwriter::Pattern& pattern = m.patterns.emplace_back(xmwriter::make_pattern(place.rows, m.channel_count));
        for (place.row = 0; place.row < place.rows; ++place.row)
            for (place.channel = 0; place.channel < m.channel_count; ++place.channel) {
                xmwriter::Cell& cell = pattern.at(place.row, place.channel);
                if (p == 0 && place.row == 0) {
                    cell.note = focus_note(draw);
                    cell.instrument = focus_instrument(draw, place);
                } else if (draw.chance(focus_percent)) {
                    focus.fill_cell(draw, cell, place);
                } else if (draw.chance(25)) {
                    plain_cell(draw, cell, place);
                }
            }
        if (focus.adjust_pattern) focus.adjust_pattern(draw, pattern, place);
    }
    return m;
}

xmwriter::Module module_of_seed(std::uint64_t seed, const Focus* focus) {
    return focus ? focused_module(seed, *focus) : random_module(seed);
}

}  // namespace oracle
