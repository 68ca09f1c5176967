#include "tools/oracle/module_text.h"

#include <cstdio>

namespace oracle {

namespace {

template <typename... Args>
void add(std::string& out, const char* format, Args... args) {
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    out += line;
}

void add_envelope(std::string& out, const char* name, const xmwriter::Envelope& e) {
    if (!(e.flags & xmwriter::envelope_on)) return;
    add(out, "    %s envelope%s%s:", name, e.flags & xmwriter::envelope_sustain ? " sustain" : "",
        e.flags & xmwriter::envelope_loop ? " loop" : "");
    for (const xmwriter::EnvelopePoint& p : e.points) add(out, " (%u,%u)", p.x, p.y);
    if (e.flags & xmwriter::envelope_sustain) add(out, " sustain at %u", e.sustain);
    if (e.flags & xmwriter::envelope_loop) add(out, " loop %u..%u", e.loop_start, e.loop_end);
    out += "\n";
}

std::string note_text(std::uint8_t note) {
    static const char* const names[] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
    if (note == 0) return "...";
    if (note == xmwriter::key_off) return "===";
    return std::string(names[(note - 1) % 12]) + std::to_string((note - 1) / 12);
}

}  // namespace

std::string module_text(const xmwriter::Module& m) {
    std::string out;
    add(out, "%d channels, %s frequencies, speed %d, %d BPM, orders", m.channel_count, m.flags & 1 ? "linear" : "Amiga",
        m.default_tempo, m.default_bpm);
    for (std::uint8_t o : m.orders) add(out, " %d", o);
    add(out, ", restart %d\n", m.restart_position);
    for (std::size_t i = 0; i < m.instruments.size(); ++i) {
        const xmwriter::Instrument& ins = m.instruments[i];
        add(out, "  instrument %zu: fadeout %u, auto-vibrato type %u sweep %u depth %u rate %u\n", i + 1, ins.fadeout,
            ins.vibrato_type, ins.vibrato_sweep, ins.vibrato_depth, ins.vibrato_rate);
        add_envelope(out, "volume", ins.volume_envelope);
        add_envelope(out, "panning", ins.panning_envelope);
        for (std::size_t k = 0; k < ins.samples.size(); ++k) {
            const xmwriter::Sample& s = ins.samples[k];
            static const char* const loops[] = {"no loop", "forward loop", "ping-pong loop"};
            add(out, "    sample %zu: %zu frames %d-bit, %s %u+%u, volume %u, finetune %d, panning %u, relative %d\n",
                k, s.pcm.size(), s.sixteen_bit ? 16 : 8, loops[static_cast<int>(s.loop)], s.loop_start, s.loop_length,
                s.volume, s.finetune, s.panning, s.relative_note);
        }
        int first = 0;
        for (int n = 1; n <= 96; ++n)
            if (n == 96 || ins.keymap[static_cast<std::size_t>(n)] != ins.keymap[static_cast<std::size_t>(first)]) {
                if (ins.samples.size() > 1)
                    add(out, "    notes %s..%s: sample %u\n", note_text(static_cast<std::uint8_t>(first + 1)).c_str(),
                        note_text(static_cast<std::uint8_t>(n)).c_str(), ins.keymap[static_cast<std::size_t>(first)]);
                first = n;
            }
    }
    for (std::size_t p = 0; p < m.patterns.size(); ++p) {
        const xmwriter::Pattern& pattern = m.patterns[p];
        add(out, "  pattern %zu, %d rows\n", p, pattern.rows);
        for (int r = 0; r < pattern.rows; ++r) {
            std::string line;
            for (int c = 0; c < m.channel_count; ++c) {
                const xmwriter::Cell* cell = pattern.find(r, c);
                if (cell == nullptr || cell->empty()) continue;
                add(line, "  %d: %s %02X %02X %02X%02X", c, note_text(cell->note).c_str(), cell->instrument,
                    cell->volume, cell->effect, cell->param);
            }
            if (!line.empty()) add(out, "    %02d%s\n", r, line.c_str());
        }
    }
    return out;
}

}  // namespace oracle
