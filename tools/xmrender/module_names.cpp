/*
 * Walks the bytes of an XM module from its fixed header over the pattern data to the instruments,
 * copying out texts and sample sizes. An offset is handed from step to step: skip_patterns gives
 * the first instrument's, read_instrument the following one's, and 0 stands for sizes that run off
 * the end. The readers in Bytes do not check the range themselves, so a has() call covering the
 * same bytes must come before each read.
 */
#include "tools/xmrender/module_names.h"

namespace {

constexpr std::size_t title_at = 17, tracker_at = 38, version_at = 58, header_size_at = 60;
constexpr std::size_t pattern_count_at = 70, instrument_count_at = 72;
constexpr std::size_t text_length = 20, name_length = 22;
constexpr int current_version = 0x0104;

// Bounds-checked little-endian reads over the file's bytes.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Compares count with what is left after at, because at + count could wrap for a huge count
    // and seem to fit.
    bool has(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }
    std::uint32_t u16(std::size_t at) const { return data_[at] | (data_[at + 1] << 8); }
    std::uint32_t u32(std::size_t at) const { return u16(at) | (u16(at + 2) << 16); }
    std::string text(std::size_t at, std::size_t count) const {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t c = data_[at + i];
            s += (c >= 0x20 && c < 0x7F) ? char(c) : (c == 0 ? ' ' : '.');
        }
        // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is empty.
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// The offset just past pattern data, or 0 when the sizes run off the end.
std::size_t skip_patterns(const Bytes& b, std::size_t at, std::uint32_t patterns) {
    for (std::uint32_t p = 0; p < patterns; ++p) {
        if (!b.has(at, 9)) return 0;
        const std::size_t header = b.u32(at), packed = b.u16(at + 7);
        // A header below 9 bytes could not hold the fields just read. A header of 9 with 100
        // packed bytes moves at by 109.
        if (header < 9 || !b.has(at, header + packed)) return 0;
        at += header + packed;
    }
    return at;
}

// One instrument at `at`: its names, and where the next one begins (0 when
// the file ends first).
std::size_t read_instrument(const Bytes& b, std::size_t at, InstrumentText& out) {
    if (!b.has(at, 29)) return 0;
    const std::size_t header = b.u32(at);
    out.name = b.text(at + 4, name_length);
    const std::uint32_t samples = b.u16(at + 27);
    if (header < 29 || !b.has(at, header)) return 0;
    if (samples == 0) return at + header;
    if (samples > 16 || !b.has(at, 33)) return 0;
    const std::size_t sample_header = b.u32(at + 29);
    std::size_t next = at + header;
    // A sample header needs at least 40 bytes because the name read below ends at 18 + 22.
    if (sample_header < 40 || !b.has(next, sample_header * samples)) return 0;
    std::size_t data = 0;
    for (std::uint32_t s = 0; s < samples; ++s, next += sample_header) {
        SampleText sample;
        sample.bytes = b.u32(next);
        sample.name = b.text(next + 18, name_length);
        data += sample.bytes;
        out.samples.push_back(sample);
    }
    // The sample data follow the last sample header, where next now stands.
    return b.has(next, data) ? next + data : 0;
}

}  // namespace

ModuleTexts read_module_texts(const std::uint8_t* bytes, std::size_t size) {
    ModuleTexts texts;
    const Bytes b(bytes, size);
    if (!b.has(0, header_size_at + 4)) return texts;
    texts.title = b.text(title_at, text_length);
    texts.tracker = b.text(tracker_at, text_length);
    texts.version = int(b.u16(version_at));
    // Older versions order their sections otherwise; their names are not read.
    if (texts.version != current_version || !b.has(0, instrument_count_at + 2)) return texts;
    std::size_t at = skip_patterns(b, header_size_at + b.u32(header_size_at), b.u16(pattern_count_at));
    const std::uint32_t instruments = b.u16(instrument_count_at);
    for (std::uint32_t i = 0; i < instruments; ++i) {
        // Stops before adding an entry: the instrument that ran off the end stays in the list,
        // possibly with only part of its texts, and none follows it.
        if (at == 0) return texts;
        texts.instruments.emplace_back();
        at = read_instrument(b, at, texts.instruments.back());
    }
    texts.complete = at != 0 || instruments == 0;
    return texts;
}
