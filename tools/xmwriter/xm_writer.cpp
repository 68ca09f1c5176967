/*
 * Serialises a Module into the bytes of an XM file. Each write_ function appends its part to a
 * ByteSink, and write_xm sets the order of the parts, which depends on the version. The optional
 * values named _field replace a number that would otherwise be computed from the contents, so a
 * module can declare sizes and counts that differ from what it holds. Where a header size is
 * replaced, the header is padded or cut to that size before anything follows it. Pattern is the
 * grid that callers fill through at and that write_pattern reads through find.
 */
#include "tools/xmwriter/xm_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace xmwriter {
namespace {

class ByteSink {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v & 0xFF));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v & 0xFFFF));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    // Text padded with zeros (or cut) to exactly `width` bytes.
    void text(const std::string& s, std::size_t width) {
        // The cast keeps the byte as it is, also for characters above 0x7F where char is signed.
        for (std::size_t i = 0; i < width; ++i) u8(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
    }
    void zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    void append(const std::vector<std::uint8_t>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    std::size_t size() const { return bytes_.size(); }
    // Pads with zeros up to `target`, or cuts back to it when past it.
    void fit_to(std::size_t target) { bytes_.resize(target, 0); }
    // Moves the bytes out, so the sink should not be used afterwards.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

void write_header(ByteSink& out, const Module& m) {
    out.text("Extended Module: ", 17);
    out.text(m.name, 20);
    out.u8(0x1A);
    out.text(m.tracker_name, 20);
    out.u16(m.version);
    const std::uint32_t header_size = m.header_size_field.value_or(276);
    out.u32(header_size);
    // The order table below has room for 256 entries, so a list of 300 is declared as 256 and its
    // tail is not written.
    out.u16(m.song_length_field.value_or(static_cast<std::uint16_t>(std::min<std::size_t>(m.orders.size(), 256))));
    out.u16(m.restart_position);
    out.u16(m.channel_count);
    // A replaced count changes only this number; write_xm still writes each pattern the module
    // has. The same goes for the instrument count.
    out.u16(m.pattern_count_field.value_or(static_cast<std::uint16_t>(m.patterns.size())));
    out.u16(m.instrument_count_field.value_or(static_cast<std::uint16_t>(m.instruments.size())));
    out.u16(m.flags);
    out.u16(m.default_tempo);
    out.u16(m.default_bpm);
    for (std::size_t i = 0; i < 256; ++i) out.u8(i < m.orders.size() ? m.orders[i] : 0);
    // The header size counts from offset 60; anything beyond the 276 standard bytes is padding.
    out.fit_to(60 + header_size);
}

// A packed cell is a mask byte followed by its non-zero fields. With note 49 and volume 0x40 the
// mask is 0x80 + 1 + 4 = 0x85, and the cell is 85 31 40, three bytes in place of five. An empty
// cell is the single byte 0x80.
void write_cell(ByteSink& out, const Cell& c, Packing packing) {
    const bool all_present = c.note && c.instrument && c.volume && c.effect && c.param;
    // With all five fields set the mask would only add a sixth byte. Bit 7 of the first byte tells
    // a reader which form it has, so a note written without a mask must stay below 0x80.
    if (packing == Packing::unpacked || all_present) {
        out.u8(c.note);
        out.u8(c.instrument);
        out.u8(c.volume);
        out.u8(c.effect);
        out.u8(c.param);
        return;
    }
    std::uint8_t mask = 0x80;
    if (c.note) mask |= 1;
    if (c.instrument) mask |= 2;
    if (c.volume) mask |= 4;
    if (c.effect) mask |= 8;
    if (c.param) mask |= 16;
    out.u8(mask);
    if (c.note) out.u8(c.note);
    if (c.instrument) out.u8(c.instrument);
    if (c.volume) out.u8(c.volume);
    if (c.effect) out.u8(c.effect);
    if (c.param) out.u8(c.param);
}

// The cells are encoded into a sink of their own because the header, written first, holds their
// packed size.
void write_pattern(ByteSink& out, const Pattern& p, int channel_count, std::uint16_t version) {
    ByteSink data;
    bool any = false;
    for (int row = 0; row < p.rows; ++row) {
        for (int ch = 0; ch < channel_count; ++ch) {
            const Cell* c = p.find(row, ch);
            // The module's channel count rules here, not the pattern's: a channel outside the
            // pattern's grid is written as an empty cell.
            const Cell cell = c ? *c : Cell{};
            any = any || !cell.empty();
            write_cell(data, cell, p.packing);
        }
    }
    std::vector<std::uint8_t> bytes = data.take();
    // The row count is still written, so the pattern keeps its length with a packed size of 0.
    if (!any && p.omit_empty_data) bytes.clear();
    const std::size_t start = out.size();
    const std::uint16_t rows = p.rows_field.value_or(static_cast<std::uint16_t>(p.rows));
    // Version 0x0102 has no packing type and one byte of rows minus one.
    const bool short_header = version == 0x0102;
    // The sizes are 4 + 1 + 1 + 2 = 8 and 4 + 1 + 2 + 2 = 9, the difference being the width of the
    // row count.
    out.u32(p.header_size_field.value_or(short_header ? 8 : 9));
    out.u8(0);
    if (short_header)
        out.u8(static_cast<std::uint8_t>(rows - 1));
    else
        out.u16(rows);
    out.u16(p.packed_size_field.value_or(static_cast<std::uint16_t>(bytes.size())));
    // Done before the data are appended, so that they start where the declared header size says.
    if (p.header_size_field) out.fit_to(start + *p.header_size_field);
    out.append(bytes);
}

void write_envelope_points(ByteSink& out, const Envelope& e) {
    // The table has a fixed 12 slots, 48 bytes; unused ones take a default point and later ones
    // are dropped. envelope_count applies the same cap.
    for (std::size_t i = 0; i < 12; ++i) {
        const EnvelopePoint pt = i < e.points.size() ? e.points[i] : EnvelopePoint{};
        out.u16(pt.x);
        out.u16(pt.y);
    }
}

std::uint8_t envelope_count(const Envelope& e) {
    return e.point_count_field.value_or(static_cast<std::uint8_t>(std::min<std::size_t>(e.points.size(), 12)));
}

std::uint32_t bytes_per_frame(const Sample& s) { return s.sixteen_bit ? 2 : 1; }

// The loop type sits in the low bits and 16 marks 16-bit data, so a 16-bit ping-pong sample gets
// 18. A given type_field replaces the whole byte.
std::uint8_t sample_type(const Sample& s) {
    std::uint8_t type = 0;
    if (s.loop == LoopType::forward) type = 1;
    if (s.loop == LoopType::ping_pong) type = 2;
    if (s.sixteen_bit) type |= 16;
    return s.type_field.value_or(type);
}

// The 4-bit ADPCM form of an 8-bit sample: a table of 16 signed steps,
// then one nibble per frame (low nibble first), each choosing the step
// that brings the running value nearest the frame.
std::vector<std::uint8_t> encode_adpcm(const Sample& s) {
    static constexpr std::int8_t steps[16] = {0, 1, 2, 4, 8, 16, 32, 64, -1, -2, -4, -8, -16, -32, -64, -128};
    std::vector<std::uint8_t> out(steps, steps + 16);
    // Half a byte per frame, rounded up: 5 frames take 16 + 3 = 19 bytes.
    out.resize(16 + (s.pcm.size() + 1) / 2, 0);
    std::int8_t value = 0;
    for (std::size_t i = 0; i < s.pcm.size(); ++i) {
        int best = 0;
        for (int k = 1; k < 16; ++k) {
            // The sum is cut to 8 bits, so a step past 127 wraps to the negative side and is
            // judged by the value it wraps to.
            const auto candidate = static_cast<std::int8_t>(value + steps[k]);
            const auto current = static_cast<std::int8_t>(value + steps[best]);
            // On a tie the earlier step stays. Frames 5 and 10 both choose index 3 (step 4): the
            // value goes to 4, then to 8, as near to 10 as 12 would be. The stored byte is 0x33.
            if (std::abs(candidate - s.pcm[i]) < std::abs(current - s.pcm[i])) best = k;
        }
        // Follows the value a decoder will have, not the frame itself, so the next step also makes
        // up for this one's error.
        value = static_cast<std::int8_t>(value + steps[best]);
        out[16 + i / 2] |= static_cast<std::uint8_t>(i % 2 ? best << 4 : best);
    }
    return out;
}

// Sample data as the file stores it: each value the difference to the previous one.
std::vector<std::uint8_t> encode_sample(const Sample& s) {
    // Raw data win over both encodings and go out unchanged.
    if (s.raw_data) return *s.raw_data;
    if (s.adpcm) return encode_adpcm(s);
    std::vector<std::uint8_t> out;
    out.reserve(s.pcm.size() * bytes_per_frame(s));
    std::int16_t previous = 0;
    for (std::int16_t v : s.pcm) {
        if (s.sixteen_bit) {
            const auto delta =
                static_cast<std::uint16_t>(static_cast<std::uint16_t>(v) - static_cast<std::uint16_t>(previous));
            out.push_back(static_cast<std::uint8_t>(delta & 0xFF));
            out.push_back(static_cast<std::uint8_t>(delta >> 8));
        } else {
            out.push_back(
                static_cast<std::uint8_t>(static_cast<std::uint8_t>(v) - static_cast<std::uint8_t>(previous)));
        }
        previous = v;
    }
    return out;
}

void write_sample_header(ByteSink& out, const Sample& s, std::size_t data_size) {
    const std::uint32_t unit = bytes_per_frame(s);
    // An ADPCM sample's length counts frames, not stored bytes.
    const std::size_t length = s.adpcm ? s.pcm.size() : data_size;
    out.u32(s.length_field.value_or(static_cast<std::uint32_t>(length)));
    // Loop points are held in frames but stored in bytes: a start of 100 in a 16-bit sample is
    // written as 200.
    out.u32(s.loop_start_field.value_or(s.loop_start * unit));
    out.u32(s.loop_length_field.value_or(s.loop_length * unit));
    out.u8(s.volume);
    out.u8(static_cast<std::uint8_t>(s.finetune));
    out.u8(sample_type(s));
    out.u8(s.panning);
    out.u8(static_cast<std::uint8_t>(s.relative_note));
    out.u8(s.adpcm ? 0xAD : 0);  // reserved; 0xAD marks ADPCM data
    out.text(s.name, 22);
}

// The instrument's headers go to out; its sample data follow them there, or
// go to data_sink when one is given.
void write_instrument(ByteSink& out, const Instrument& ins, ByteSink* data_sink = nullptr) {
    const std::size_t start = out.size();
    // Without samples the header ends after the sample count: 4 + 22 + 1 + 2 = 29 bytes.
    const std::uint32_t header_size = ins.header_size_field.value_or(ins.samples.empty() ? 29 : 263);
    out.u32(header_size);
    out.text(ins.name, 22);
    out.u8(0);  // type
    out.u16(ins.sample_count_field.value_or(static_cast<std::uint16_t>(ins.samples.size())));
    // A replaced value changes only the declared size; write_sample_header still writes 40 bytes.
    const std::uint32_t sample_header_size = ins.sample_header_size_field.value_or(40);
    if (!ins.samples.empty()) {
        out.u32(sample_header_size);
        for (std::uint8_t k : ins.keymap) out.u8(k);
        write_envelope_points(out, ins.volume_envelope);
        write_envelope_points(out, ins.panning_envelope);
        out.u8(envelope_count(ins.volume_envelope));
        out.u8(envelope_count(ins.panning_envelope));
        out.u8(ins.volume_envelope.sustain);
        out.u8(ins.volume_envelope.loop_start);
        out.u8(ins.volume_envelope.loop_end);
        out.u8(ins.panning_envelope.sustain);
        out.u8(ins.panning_envelope.loop_start);
        out.u8(ins.panning_envelope.loop_end);
        out.u8(ins.volume_envelope.flags);
        out.u8(ins.panning_envelope.flags);
        out.u8(ins.vibrato_type);
        out.u8(ins.vibrato_sweep);
        out.u8(ins.vibrato_depth);
        out.u8(ins.vibrato_rate);
        out.u16(ins.fadeout);
        out.zeros(22);  // reserved
    }
    // Makes the real length match the declared one, so the sample headers begin where a reader
    // looks for them.
    out.fit_to(start + header_size);
    std::vector<std::vector<std::uint8_t>> data;
    // Encoded before any header is written, since a sample header states the size of its data and
    // the headers of all samples come ahead of the first data.
    for (const Sample& s : ins.samples) data.push_back(encode_sample(s));
    for (std::size_t i = 0; i < ins.samples.size(); ++i) write_sample_header(out, ins.samples[i], data[i].size());
    for (const auto& d : data) (data_sink ? *data_sink : out).append(d);
}

}  // namespace

Pattern make_pattern(int rows, int channels) {
    Pattern p;
    p.rows = rows;
    p.channels = channels;
    // A negative count is treated as 0 here, since converting it to size_t would ask for a huge
    // grid; rows and channels themselves keep the values given.
    p.cells.assign(static_cast<std::size_t>(std::max(rows, 0)) * static_cast<std::size_t>(std::max(channels, 0)),
                   Cell{});
    return p;
}

// Gives the cell for writing and grows the grid when needed, so the reference lasts only until a
// later call grows it again. Row and channel must not be negative. A row past the end adds cells
// but leaves rows alone, and write_pattern goes by rows.
Cell& Pattern::at(int row, int channel) {
    if (channel >= channels) {
        // Widen the grid, keeping every existing cell where it was.
        std::vector<Cell> wider(static_cast<std::size_t>(rows) * (channel + 1));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < channels; ++c)
                if (const Cell* old = find(r, c)) wider[static_cast<std::size_t>(r) * (channel + 1) + c] = *old;
        // Replaced together with channels, because the index of each cell depends on the width:
        // row 2, channel 3 is cell 11 at 4 channels and cell 19 at 8.
        cells = std::move(wider);
        channels = channel + 1;
    }
    const std::size_t index = static_cast<std::size_t>(row) * channels + channel;
    if (index >= cells.size()) cells.resize(index + 1);
    return cells[index];
}

// Never grows the grid; a position outside it gives null, which write_pattern turns into an empty
// cell.
const Cell* Pattern::find(int row, int channel) const {
    if (row < 0 || channel < 0 || channel >= channels) return nullptr;
    const std::size_t index = static_cast<std::size_t>(row) * channels + channel;
    return index < cells.size() ? &cells[index] : nullptr;
}

std::vector<std::uint8_t> write_xm(const Module& module) {
    ByteSink out;
    write_header(out, module);
    // Before version 0x0104 the instrument and sample headers come before
    // the patterns, and all sample data after them.
    if (module.version < 0x0104) {
        // Collects the sample data of all instruments while their headers go straight to out, so
        // that they can be appended after the patterns.
        ByteSink sample_data;
        for (const Instrument& ins : module.instruments) write_instrument(out, ins, &sample_data);
        for (const Pattern& p : module.patterns) write_pattern(out, p, module.channel_count, module.version);
        out.append(sample_data.take());
        return out.take();
    }
    for (const Pattern& p : module.patterns) write_pattern(out, p, module.channel_count, module.version);
    for (const Instrument& ins : module.instruments) write_instrument(out, ins);
    return out.take();
}

bool save_xm(const Module& module, const std::string& path) {
    const std::vector<std::uint8_t> bytes = write_xm(module);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write, and its own result
    // counts because buffered bytes may only be written then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace xmwriter
