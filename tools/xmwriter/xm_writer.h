#pragma once
// Builds the bytes of an extended module (FastTracker 2 XM, version 0x0104)
// from a plain in-memory description. Used by the song composer, the tests
// and the benchmarks; never by the show itself.
//
// Usage:
//   xmwriter::Module m;
//   m.channel_count = 4;
//   m.orders = {0, 1, 0};
//   xmwriter::Pattern& p = m.patterns.emplace_back(xmwriter::make_pattern(64, 4));
//   p.at(0, 0) = {xmwriter::note_of(4, 0), 1, 0x40, 0x0F, 0x06};  // C-4, ins 1, vol 64, F06
//   xmwriter::Instrument& ins = m.instruments.emplace_back();
//   xmwriter::Sample& s = ins.samples.emplace_back();
//   s.sixteen_bit = true; s.pcm = {...}; s.loop = xmwriter::LoopType::forward;
//   s.loop_start = 0; s.loop_length = s.pcm.size();          // frames, not bytes
//   std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
//   xmwriter::save_xm(m, "song.xm");
//
// Every count field in the file follows the description (number of orders,
// patterns, instruments, samples, envelope points) unless an override is
// set. The writer checks nothing: more than 32 channels, 17 samples in an
// instrument, orders that name missing patterns, loops past the sample end,
// odd header sizes are all written as described, so tests can build broken
// modules on purpose. Truncation is left to the caller (resize the bytes).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xmwriter {

constexpr std::uint8_t key_off = 97;

// Note number as the file stores it: octave 0..7, semitone 0..11 -> 1..96.
constexpr std::uint8_t note_of(int octave, int semitone) {
    return static_cast<std::uint8_t>(octave * 12 + semitone + 1);
}

struct Cell {
    std::uint8_t note = 0;        // 0 none, 1..96, 97 key off
    std::uint8_t instrument = 0;  // 0 none, 1..128
    std::uint8_t volume = 0;      // volume-column byte
    std::uint8_t effect = 0;
    std::uint8_t param = 0;
    bool empty() const { return (note | instrument | volume | effect | param) == 0; }
};

enum class Packing {
    packed,    // FT2 style: a mask byte 0x80|fields, full cells written as 5 raw bytes
    unpacked,  // every cell as 5 raw bytes
};

struct Pattern {
    int rows = 64;
    int channels = 0;         // cells per row in `cells`
    std::vector<Cell> cells;  // row-major, rows x channels; missing cells are written empty
    Packing packing = Packing::packed;
    // An all-empty pattern is written with packed size 0 and no data, as FT2 does.
    bool omit_empty_data = true;
    std::optional<std::uint16_t> rows_field;         // overrides the stored row count
    std::optional<std::uint16_t> packed_size_field;  // overrides the stored data size
    // Overrides the stored header length (9, or 8 in version 0x0102); the
    // header is padded with zeros (or cut) to it.
    std::optional<std::uint32_t> header_size_field;

    // The cell at (row, channel); grows `cells` when it is shorter.
    Cell& at(int row, int channel);
    const Cell* find(int row, int channel) const;
};

// A pattern of rows x channels empty cells.
Pattern make_pattern(int rows, int channels);

struct EnvelopePoint {
    std::uint16_t x = 0;  // tick
    std::uint16_t y = 0;  // 0..64
};

enum EnvelopeFlags : std::uint8_t { envelope_on = 1, envelope_sustain = 2, envelope_loop = 4 };

struct Envelope {
    std::vector<EnvelopePoint> points;  // at most 12 are stored
    std::uint8_t sustain = 0;
    std::uint8_t loop_start = 0;
    std::uint8_t loop_end = 0;
    std::uint8_t flags = 0;                         // EnvelopeFlags
    std::optional<std::uint8_t> point_count_field;  // overrides the stored point count
};

enum class LoopType { none, forward, ping_pong };

struct Sample {
    // Frames: 8-bit samples use -128..127, 16-bit samples the full range.
    // The writer delta-encodes them.
    std::vector<std::int16_t> pcm;
    bool sixteen_bit = false;
    LoopType loop = LoopType::none;
    std::uint32_t loop_start = 0;   // frames
    std::uint32_t loop_length = 0;  // frames
    std::uint8_t volume = 64;
    std::int8_t finetune = 0;
    std::uint8_t panning = 128;
    std::int8_t relative_note = 0;
    std::string name;
    // 8-bit only: stored as 4-bit ADPCM (a 16-step table and one nibble
    // per frame, marked by 0xAD in the reserved header byte), as some
    // editors write it.
    bool adpcm = false;
    // Verbatim sample bytes (already delta-encoded) instead of pcm.
    std::optional<std::vector<std::uint8_t>> raw_data;
    // Overrides of the stored header fields (bytes, as the file counts).
    std::optional<std::uint32_t> length_field;
    std::optional<std::uint32_t> loop_start_field;
    std::optional<std::uint32_t> loop_length_field;
    std::optional<std::uint8_t> type_field;
};

struct Instrument {
    std::string name;
    std::vector<Sample> samples;
    std::array<std::uint8_t, 96> keymap{};  // sample slot for notes 1..96
    Envelope volume_envelope;
    Envelope panning_envelope;
    std::uint8_t vibrato_type = 0;
    std::uint8_t vibrato_sweep = 0;
    std::uint8_t vibrato_depth = 0;
    std::uint8_t vibrato_rate = 0;
    std::uint16_t fadeout = 0;
    std::optional<std::uint32_t> header_size_field;  // default 263, or 29 without samples
    // The sample header size the instrument states, default 40; the headers
    // themselves are always written with their 40 bytes.
    std::optional<std::uint32_t> sample_header_size_field;
    std::optional<std::uint16_t> sample_count_field;  // overrides the stored sample count
};

struct Module {
    std::string name = "nolvemarisca";
    std::string tracker_name = "nolv xmwriter";
    // 0x0104; below it the instrument and sample headers are written before
    // the patterns and all sample data after them, and 0x0102 writes 8-byte
    // pattern headers with one byte of rows minus one.
    std::uint16_t version = 0x0104;
    std::vector<std::uint8_t> orders;  // at most 256 are stored
    std::uint16_t restart_position = 0;
    std::uint16_t channel_count = 4;
    std::uint16_t flags = 1;  // bit 0: linear frequency table
    std::uint16_t default_tempo = 6;
    std::uint16_t default_bpm = 125;
    std::vector<Pattern> patterns;
    std::vector<Instrument> instruments;
    std::optional<std::uint16_t> song_length_field;       // default orders.size()
    std::optional<std::uint16_t> pattern_count_field;     // default patterns.size()
    std::optional<std::uint16_t> instrument_count_field;  // default instruments.size()
    std::optional<std::uint32_t> header_size_field;       // default 276
};

// Size in bytes of the fixed header before the first pattern (60 + 276).
constexpr std::size_t header_bytes = 336;

std::vector<std::uint8_t> write_xm(const Module& module);

// Writes write_xm(module) to path; false when the file cannot be written.
bool save_xm(const Module& module, const std::string& path);

}  // namespace xmwriter
