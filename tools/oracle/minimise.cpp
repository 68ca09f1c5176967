#include "tools/oracle/minimise.h"

#include "tools/oracle/random_module.h"

#include <utility>

namespace oracle {

namespace {

using Module = xmwriter::Module;

// One kind of step: the number of places it can be tried at in a module,
// and the change at one place (false when there is nothing to change).
struct Step {
    std::function<int(const Module&)> places;
    std::function<bool(Module&, int)> apply;
};

void drop_channel(Module& m, int channel) {
    for (xmwriter::Pattern& p : m.patterns) {
        xmwriter::Pattern q = xmwriter::make_pattern(p.rows, m.channel_count - 1);
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0, d = 0; c < m.channel_count; ++c) {
                if (c == channel) continue;
                if (const xmwriter::Cell* cell = p.find(r, c)) q.at(r, d) = *cell;
                ++d;
            }
        p = q;
    }
    --m.channel_count;
}

void drop_row(xmwriter::Pattern& p, int channels, int row) {
    xmwriter::Pattern q = xmwriter::make_pattern(p.rows - 1, channels);
    for (int r = 0, s = 0; r < p.rows; ++r) {
        if (r == row) continue;
        for (int c = 0; c < channels; ++c)
            if (const xmwriter::Cell* cell = p.find(r, c)) q.at(s, c) = *cell;
        ++s;
    }
    p = q;
}

// Rows over all patterns, counted in order.
bool row_place(Module& m, int place, int& pattern, int& row) {
    for (pattern = 0; pattern < static_cast<int>(m.patterns.size()); ++pattern) {
        if (place < m.patterns[static_cast<std::size_t>(pattern)].rows) {
            row = place;
            return true;
        }
        place -= m.patterns[static_cast<std::size_t>(pattern)].rows;
    }
    return false;
}

int row_count(const Module& m) {
    int rows = 0;
    for (const xmwriter::Pattern& p : m.patterns) rows += p.rows;
    return rows;
}

// Cell `place` of all patterns (row by row, channel by channel).
xmwriter::Cell* cell_place(Module& m, int place) {
    int pattern = 0, row = 0;
    if (!row_place(m, place / m.channel_count, pattern, row)) return nullptr;
    return &m.patterns[static_cast<std::size_t>(pattern)].at(row, place % m.channel_count);
}

bool clear(std::uint8_t& field) {
    if (field == 0) return false;
    field = 0;
    return true;
}

// Instrument numbers above `dropped` move down by one; its own become 0.
void drop_instrument(Module& m, int dropped) {
    m.instruments.erase(m.instruments.begin() + dropped);
    for (xmwriter::Pattern& p : m.patterns)
        for (xmwriter::Cell& c : p.cells) {
            if (c.instrument == dropped + 1)
                c.instrument = 0;
            else if (c.instrument > dropped + 1)
                --c.instrument;
        }
}

// Sample `place` over all instruments.
xmwriter::Sample* sample_place(Module& m, int place, xmwriter::Instrument** owner = nullptr, int* slot = nullptr) {
    for (xmwriter::Instrument& ins : m.instruments) {
        if (place < static_cast<int>(ins.samples.size())) {
            if (owner) *owner = &ins;
            if (slot) *slot = place;
            return &ins.samples[static_cast<std::size_t>(place)];
        }
        place -= static_cast<int>(ins.samples.size());
    }
    return nullptr;
}

int sample_count(const Module& m) {
    int n = 0;
    for (const xmwriter::Instrument& ins : m.instruments) n += static_cast<int>(ins.samples.size());
    return n;
}

// A change to one sample; false when it changes nothing.
Step sample_step(std::function<bool(xmwriter::Sample&)> change) {
    return {sample_count, [change](Module& m, int place) {
                xmwriter::Sample* s = sample_place(m, place);
                return s != nullptr && change(*s);
            }};
}

Step instrument_step(std::function<bool(xmwriter::Instrument&)> change) {
    return {[](const Module& m) { return static_cast<int>(m.instruments.size()); },
            [change](Module& m, int place) { return change(m.instruments[static_cast<std::size_t>(place)]); }};
}

Step cell_step(std::function<bool(xmwriter::Cell&)> change) {
    return {[](const Module& m) { return row_count(m) * m.channel_count; },
            [change](Module& m, int place) {
                xmwriter::Cell* c = cell_place(m, place);
                return c != nullptr && change(*c);
            }};
}

std::vector<Step> steps() {
    std::vector<Step> s;
    s.push_back({[](const Module& m) { return static_cast<int>(m.orders.size()); },
                 [](Module& m, int place) {
                     if (m.orders.size() < 2) return false;
                     m.orders.erase(m.orders.begin() + place);
                     if (m.restart_position >= m.orders.size()) m.restart_position = 0;
                     return true;
                 }});
    s.push_back({[](const Module& m) { return static_cast<int>(m.channel_count); },
                 [](Module& m, int place) {
                     if (m.channel_count < 2) return false;
                     drop_channel(m, place);
                     return true;
                 }});
    s.push_back({row_count, [](Module& m, int place) {
                     int pattern = 0, row = 0;
                     if (!row_place(m, place, pattern, row)) return false;
                     xmwriter::Pattern& p = m.patterns[static_cast<std::size_t>(pattern)];
                     if (p.rows < 2) return false;
                     drop_row(p, m.channel_count, row);
                     return true;
                 }});
    s.push_back(cell_step([](xmwriter::Cell& c) {
        if (c.empty()) return false;
        c = {};
        return true;
    }));
    s.push_back(cell_step([](xmwriter::Cell& c) { return clear(c.param) | clear(c.effect); }));
    s.push_back(cell_step([](xmwriter::Cell& c) { return clear(c.param); }));
    s.push_back(cell_step([](xmwriter::Cell& c) { return clear(c.volume); }));
    s.push_back(cell_step([](xmwriter::Cell& c) { return clear(c.instrument); }));
    s.push_back(cell_step([](xmwriter::Cell& c) { return clear(c.note); }));
    s.push_back({[](const Module& m) { return static_cast<int>(m.instruments.size()); },
                 [](Module& m, int place) {
                     if (m.instruments.size() < 2) return false;
                     drop_instrument(m, place);
                     return true;
                 }});
    s.push_back({sample_count, [](Module& m, int place) {
                     xmwriter::Instrument* ins = nullptr;
                     int slot = 0;
                     if (!sample_place(m, place, &ins, &slot) || ins->samples.size() < 2) return false;
                     ins->samples.erase(ins->samples.begin() + slot);
                     for (std::uint8_t& k : ins->keymap)
                         if (k >= ins->samples.size()) k = 0;
                     return true;
                 }});
    s.push_back(instrument_step([](xmwriter::Instrument& ins) {
        if (ins.volume_envelope.flags == 0) return false;
        ins.volume_envelope = {};
        return true;
    }));
    s.push_back(instrument_step([](xmwriter::Instrument& ins) {
        if (ins.panning_envelope.flags == 0) return false;
        ins.panning_envelope = {};
        return true;
    }));
    s.push_back(instrument_step([](xmwriter::Instrument& ins) {
        if (ins.vibrato_depth == 0) return false;
        ins.vibrato_type = ins.vibrato_sweep = ins.vibrato_depth = ins.vibrato_rate = 0;
        return true;
    }));
    s.push_back(instrument_step([](xmwriter::Instrument& ins) {
        if (ins.fadeout == 0) return false;
        ins.fadeout = 0;
        return true;
    }));
    s.push_back(sample_step([](xmwriter::Sample& x) {
        const bool changed = x.finetune != 0 || x.relative_note != 0;
        x.finetune = 0;
        x.relative_note = 0;
        return changed;
    }));
    s.push_back(sample_step([](xmwriter::Sample& x) {
        const bool changed = x.panning != 128 || x.volume != 64;
        x.panning = 128;
        x.volume = 64;
        return changed;
    }));
    s.push_back(sample_step([](xmwriter::Sample& x) {
        if (x.loop != xmwriter::LoopType::ping_pong) return false;
        x.loop = xmwriter::LoopType::forward;
        return true;
    }));
    return s;
}

}  // namespace

Keeps ours_differs(const DifferentialRequest& request, bool in_a_window) {
    return [request, in_a_window](const Module& m) {
        const Verdict v = judge(module_bytes_as_ft2(m), request);
        return v.loaded && v.peers.same && !v.ours.same && (!in_a_window || v.ours.first_window >= 0);
    };
}

bool differs_in_a_window(const xmwriter::Module& module, const DifferentialRequest& request) {
    return judge(module_bytes_as_ft2(module), request).ours.first_window >= 0;
}

Module minimise(Module module, const Keeps& keeps, int& tries) {
    const std::vector<Step> all = steps();
    for (bool progress = true; progress;) {
        progress = false;
        for (const Step& step : all) {
            // From the last place back, so that a drop leaves the places
            // still to try where they were.
            for (int place = step.places(module) - 1; place >= 0; --place) {
                Module candidate = module;
                if (!step.apply(candidate, place)) continue;
                ++tries;
                if (!keeps(candidate)) continue;
                module = std::move(candidate);
                progress = true;
                const int places = step.places(module);
                if (place > places) place = places;
            }
        }
    }
    return module;
}

}  // namespace oracle
