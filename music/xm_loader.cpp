// XM loader: header, order table, patterns unpacked to 5-byte cells,
// instruments with envelopes and auto-vibrato, samples converted to 16-bit
// PCM with a guard entry after the loop end.
//
// Modules the player cannot play safely are mended or refused here, so the
// sequencer and mixer never index outside the song's arrays:
//   - more than 32 channels: refused (the channel table has 32 entries);
//   - more than 128 instruments: refused (cells address 1..128);
//   - song length 0: refused (nothing to play); above 256: limited to 256;
//   - restart position not below the song length: restart at 0;
//   - default BPM below 32 (0 would give an endless tick): raised to 32;
//     default tempo 0: 6, the tracker's default;
//   - a pattern of 0 rows: played as 64 empty rows, like a pattern the file lacks;
//     patterns without data keep no cells (played as empty rows), so headers
//     alone cannot make the loader allocate without bound;
//   - a loop running past the sample end: cut at the end; a loop starting
//     at or after the end: no loop;
//   - envelope point counts above 12 are cut to 12, and sustain and loop
//     points are kept inside the points in use; envelope values and sample
//     volumes above 64 are 64; a point whose tick lies before its
//     predecessor's is moved to its predecessor's tick;
//   - a 16-bit sample of an odd byte length: the odd byte is skipped so the
//     next instrument is read from where the file has it;
//   - a module that ends early in its header or patterns: the load fails and
//     says where; one that ends inside its instruments or sample data keeps
//     what is there, silences the rest (missing instruments and samples are
//     empty, missing sample frames are 0) and says so in a warning.
//   - the sample header size an instrument states is not used: sample
//     headers are 40 bytes, as the tracker and the other players read them.
//
// Layouts: versions 0x0102 and 0x0103 put the instrument and sample headers
// before the patterns and all sample data after them; 0x0102 pattern headers
// have one byte of rows minus one instead of two. The module, pattern and
// instrument headers are taken at the size the file states. Sample data marked 0xAD in the reserved header byte are 4-bit
// ADPCM: a table of 16 signed steps, then a nibble per frame.
#include "music/xm_loader.h"

#include "music/stream.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace nolv::xm::detail {

namespace {

constexpr char signature[] = "Extended Module: ";
constexpr int signature_length = 17;
constexpr int version_offset = 58;
constexpr int header_fields_offset = 60;
constexpr std::uint16_t first_patterns_first_version = 0x0104;  // older ones: instruments first
constexpr std::uint16_t short_pattern_header_version = 0x0102;
constexpr int max_instruments = 128;
constexpr int missing_pattern_rows = 64;
constexpr int lowest_bpm = 32;
constexpr int default_tempo_if_zero = 6;
constexpr int guard_entries = 8;  // zero entries after every sample's data
constexpr int sample_header_bytes = 40;
constexpr int sample_name_offset = 18;     // in a sample header
constexpr std::uint8_t adpcm_mark = 0xAD;  // reserved sample-header byte of ADPCM data
constexpr int adpcm_table_bytes = 16;
constexpr std::uint32_t silent_tail_limit = 1u << 24;  // frames of a cut sample kept as silence
constexpr std::uint16_t envelope_top = 64;             // envelope values run 0..64

struct Loader {
    ModuleStream* stream;
    XmSong* song;
    std::int64_t size;  // bytes in the stream
    std::string error;
    std::uint16_t version = 0;
    // Set when the file ended inside the instruments or sample data: what
    // was read is kept, the rest stays empty.
    bool cut_short = false;
    std::string warning;

    std::int64_t position() { return stream_tell(stream); }
    std::int64_t remaining() { return size - position(); }

    bool fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }
    // The end of the file inside the instruments or samples: not an error.
    bool ends_in(const std::string& what) {
        if (!cut_short)
            warning =
                "the module ends early (" + std::to_string(size) + " bytes) in " + what + "; what follows is silent";
        cut_short = true;
        return false;
    }
    // False (with the reason) once a read has run past the end.
    bool intact(const char* what) {
        if (!stream->short_read) return true;
        return fail(std::string("the module ends early (") + std::to_string(size) + " bytes) in " + what);
    }
    bool seek_to(std::int64_t target, const char* what) {
        if (target > size)
            return fail(std::string("the module ends early (") + std::to_string(size) + " bytes) before " + what +
                        " at byte " + std::to_string(target));
        stream_seek(stream, static_cast<std::int32_t>(target), seek_start);
        return true;
    }
};

std::int64_t stream_size(ModuleStream* s) {
    stream_seek(s, 0, seek_end);
    const std::int64_t size = stream_tell(s);
    stream_seek(s, 0, seek_start);
    return size;
}

bool read_signature(Loader& ld) {
    char bytes[signature_length];
    stream_seek(ld.stream, 0, seek_start);
    stream_read_exact(bytes, signature_length, ld.stream);
    if (std::memcmp(bytes, signature, signature_length) != 0)
        return ld.fail("not an extended module (the signature \"Extended Module: \" is missing)");
    stream_read_exact(ld.song->title, song_title_bytes, ld.stream);  // follows the signature
    stream_seek(ld.stream, version_offset, seek_start);
    ld.version = stream_read_u16(ld.stream);
    return true;
}

// A name of `bytes` bytes at offset, read without moving the stream; the
// names are for other programs to show, playback never reads them.
void read_name_at(ModuleStream* s, std::int64_t offset, char* name, int bytes) {
    const std::int32_t back = stream_tell(s);
    stream_seek(s, static_cast<std::int32_t>(offset), seek_start);
    stream_read(name, bytes, s);
    stream_seek(s, back, seek_start);
}

// The header fields from offset 60; leaves the stream at the first pattern.
bool read_header(Loader& ld, std::uint16_t& file_patterns) {
    XmSong& song = *ld.song;
    stream_seek(ld.stream, header_fields_offset, seek_start);
    const std::uint32_t header_size = stream_read_u32(ld.stream);
    const std::uint16_t song_length = stream_read_u16(ld.stream);
    const std::uint16_t restart = stream_read_u16(ld.stream);
    const std::uint16_t channels = stream_read_u16(ld.stream);
    file_patterns = stream_read_u16(ld.stream);
    const std::uint16_t instruments = stream_read_u16(ld.stream);
    song.flags = stream_read_u16(ld.stream);
    const std::uint16_t tempo = stream_read_u16(ld.stream);
    const std::uint16_t bpm = stream_read_u16(ld.stream);
    stream_read_exact(song.order_table, sizeof song.order_table, ld.stream);
    if (!ld.intact("the header")) return false;

    if (channels > max_channels)
        return ld.fail("the module has " + std::to_string(channels) + " channels; at most " +
                       std::to_string(max_channels) + " can be played");
    if (instruments > max_instruments)
        return ld.fail("the module has " + std::to_string(instruments) + " instruments; at most " +
                       std::to_string(max_instruments) + " can be addressed");
    if (song_length == 0) return ld.fail("the module's song length is 0");

    song.channel_count = static_cast<std::int16_t>(channels);
    song.instrument_count = static_cast<std::int16_t>(instruments);
    song.song_length = static_cast<std::int16_t>(std::min<int>(song_length, 256));
    song.restart_position = static_cast<std::int16_t>(restart < song.song_length ? restart : 0);
    song.default_tempo = static_cast<std::int16_t>(tempo == 0 ? default_tempo_if_zero : std::min<int>(tempo, 0x7FFF));
    song.default_bpm = static_cast<std::int16_t>(std::clamp<int>(bpm, lowest_bpm, 0x7FFF));
    return ld.seek_to(header_fields_offset + static_cast<std::int64_t>(header_size), "the first pattern");
}

void allocate_patterns(XmSong& song, std::uint16_t file_patterns) {
    int highest = -1;
    for (int i = 0; i < song.song_length; ++i) highest = std::max<int>(highest, song.order_table[i]);
    song.used_patterns = highest + 1;
    song.pattern_count = std::max<std::int32_t>(song.used_patterns, file_patterns);
    song.patterns = new XmPattern[song.pattern_count]();
}

void make_empty_pattern(XmPattern& p, int channels) {
    p.rows = missing_pattern_rows;
    p.cells = new XmCell[static_cast<std::size_t>(missing_pattern_rows) * channels]();
}

void read_cell(ModuleStream* s, XmCell& cell) {
    const std::uint8_t b = stream_read_u8(s);
    if (b & 0x80) {
        if (b & 0x01) cell.note = stream_read_u8(s);
        if (b & 0x02) cell.instrument = stream_read_u8(s);
        if (b & 0x04) cell.volume = stream_read_u8(s);
        if (b & 0x08) cell.effect = stream_read_u8(s);
        if (b & 0x10) cell.parameter = stream_read_u8(s);
    } else {
        cell.note = b;
        cell.instrument = stream_read_u8(s);
        cell.volume = stream_read_u8(s);
        cell.effect = stream_read_u8(s);
        cell.parameter = stream_read_u8(s);
    }
    if (cell.note == 97) cell.note = note_key_off;
    if (cell.instrument > 128) cell.instrument = 0;
}

bool read_pattern(Loader& ld, XmPattern& p) {
    const int channels = ld.song->channel_count;
    const std::int64_t start = ld.position();
    const bool short_header = ld.version == short_pattern_header_version;
    const std::uint32_t header_size = stream_read_u32(ld.stream);
    stream_read_u8(ld.stream);  // packing type
    const std::uint16_t rows =
        short_header ? static_cast<std::uint16_t>(stream_read_u8(ld.stream) + 1) : stream_read_u16(ld.stream);
    const std::uint16_t packed_size = stream_read_u16(ld.stream);
    if (!ld.intact("a pattern header")) return false;
    // A longer header than the fields read: its data start where it says.
    if (header_size > ld.position() - start && !ld.seek_to(start + header_size, "pattern data")) return false;
    // A pattern without data (or without rows) keeps no cells: the sequencer
    // plays a pattern without cells as empty rows, and a file of nothing but
    // such headers cannot make the loader allocate without bound.
    p.rows = rows == 0 ? missing_pattern_rows : rows;
    if (rows == 0 || packed_size == 0) return true;
    const std::size_t cell_count = static_cast<std::size_t>(rows) * channels;
    // Every cell takes at least one byte, so a pattern that cannot fit in
    // what is left is refused before its cells are allocated.
    if (static_cast<std::int64_t>(cell_count) > ld.remaining())
        return ld.fail("the module ends early (" + std::to_string(ld.size) + " bytes) in pattern data");
    p.cells = new XmCell[cell_count]();
    for (std::size_t i = 0; i < cell_count; ++i) read_cell(ld.stream, p.cells[i]);
    return ld.intact("pattern data");
}

bool read_patterns(Loader& ld, std::uint16_t file_patterns) {
    XmSong& song = *ld.song;
    for (int p = 0; p < file_patterns; ++p)
        if (!read_pattern(ld, song.patterns[p])) return false;
    for (int p = file_patterns; p < song.used_patterns; ++p) make_empty_pattern(song.patterns[p], song.channel_count);
    return true;
}

void read_envelope(ModuleStream* s, EnvelopePoint (&points)[envelope_max_points]) {
    std::uint16_t previous_x = 0;
    for (EnvelopePoint& pt : points) {
        // A point before its predecessor would never be reached by the
        // envelope's tick, which would then slide on without end.
        pt.x = std::max(stream_read_u16(s), previous_x);
        pt.y = std::min<std::uint16_t>(stream_read_u16(s), envelope_top);
        previous_x = pt.x;
    }
}

// Point count at most 12; sustain and loop points among the points in use.
void limit_envelope(std::uint8_t& points, std::uint8_t& sustain, std::uint8_t& loop_start, std::uint8_t& loop_end) {
    points = std::min<std::uint8_t>(points, envelope_max_points);
    const std::uint8_t last = points > 0 ? points - 1 : 0;
    sustain = std::min(sustain, last);
    loop_start = std::min(loop_start, last);
    loop_end = std::min(loop_end, last);
}

void read_instrument_fields(ModuleStream* s, XmInstrument& ins) {
    stream_read_exact(ins.keymap, sizeof ins.keymap, s);
    read_envelope(s, ins.volume_envelope);
    read_envelope(s, ins.panning_envelope);
    ins.volume_points = stream_read_u8(s);
    ins.panning_points = stream_read_u8(s);
    ins.volume_sustain = stream_read_u8(s);
    ins.volume_loop_start = stream_read_u8(s);
    ins.volume_loop_end = stream_read_u8(s);
    ins.panning_sustain = stream_read_u8(s);
    ins.panning_loop_start = stream_read_u8(s);
    ins.panning_loop_end = stream_read_u8(s);
    ins.volume_type = stream_read_u8(s);
    ins.panning_type = stream_read_u8(s);
    ins.vibrato_type = stream_read_u8(s);
    ins.vibrato_sweep = stream_read_u8(s);
    ins.vibrato_depth = stream_read_u8(s);
    ins.vibrato_rate = stream_read_u8(s);
    ins.fadeout = static_cast<std::uint16_t>(stream_read_u16(s) * 2);
    if (ins.volume_points < 2) ins.volume_type = 0;
    if (ins.panning_points < 2) ins.panning_type = 0;
    limit_envelope(ins.volume_points, ins.volume_sustain, ins.volume_loop_start, ins.volume_loop_end);
    limit_envelope(ins.panning_points, ins.panning_sustain, ins.panning_loop_start, ins.panning_loop_end);
}

// The loop inside the sample's frames; an empty loop is no loop.
void fit_loop(XmSample& smp) {
    if (smp.loop_start >= smp.length) {
        smp.loop_length = 0;
    } else if (static_cast<std::uint64_t>(smp.loop_start) + smp.loop_length > smp.length) {
        smp.loop_length = smp.length - smp.loop_start;
    }
    if (smp.loop_length == 0) {
        smp.loop_start = 0;
        smp.loop_length = smp.length;
        smp.loop_type = loop_none;
    }
}

// The loop as memory keeps it: frames, never running past the data, never empty.
void settle_loop(XmSample& smp, bool sixteen_bit) {
    if (smp.loop_type == loop_none) {
        smp.loop_start = 0;
        smp.loop_length = smp.length;
    }
    if (sixteen_bit) {
        smp.length /= 2;
        smp.loop_start /= 2;
        smp.loop_length /= 2;
    }
    fit_loop(smp);
}

// Where a sample's data lie in the file: its size in bytes and its coding.
struct SampleFileData {
    XmSample* sample;
    std::uint32_t bytes;
    bool sixteen_bit;
    bool adpcm;
};

// One sample header of header_bytes bytes (40 unless the instrument says more).
SampleFileData read_sample_header(Loader& ld, XmSample& smp, std::uint32_t header_bytes) {
    ModuleStream* s = ld.stream;
    const std::int64_t start = ld.position();
    smp.length = stream_read_u32(s);
    smp.loop_start = stream_read_u32(s);
    smp.loop_length = stream_read_u32(s);
    smp.volume = std::min<std::uint8_t>(stream_read_u8(s), 64);
    smp.finetune = static_cast<std::int8_t>(stream_read_u8(s));
    const std::uint8_t type = stream_read_u8(s);
    smp.panning = stream_read_u8(s);
    smp.relative_note = static_cast<std::int8_t>(stream_read_u8(s));
    const std::uint8_t reserved = stream_read_u8(s);
    stream_seek(s, static_cast<std::int32_t>(start + header_bytes), seek_start);  // the name and any more

    const bool sixteen_bit = (type & 0x10) != 0;
    const bool adpcm = reserved == adpcm_mark && !sixteen_bit;
    // ADPCM data: the step table, then a nibble per frame.
    const std::uint32_t bytes =
        adpcm ? adpcm_table_bytes + static_cast<std::uint32_t>((std::uint64_t{smp.length} + 1) / 2) : smp.length;
    smp.loop_type = loop_none;
    if (type & 0x01) smp.loop_type = loop_forward;
    if (type & 0x02) smp.loop_type = loop_pingpong;
    smp.bits = sixteen_bit ? 16 : 8;
    settle_loop(smp, sixteen_bit);
    return {&smp, bytes, sixteen_bit, adpcm};
}

// Delta-coded frames, decoded where they were read: the first `bytes` bytes
// of the sample's frames hold the stored data. As many frames as the bytes
// hold are decoded; the rest stay 0.
void decode_delta_in_place(XmSample& smp, std::uint32_t bytes) {
    if (smp.data8) {
        const std::uint32_t frames = std::min(smp.length, bytes);
        std::uint8_t sum = 0;
        for (std::uint32_t i = 0; i < frames; ++i) {
            sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(smp.data8[i]));
            smp.data8[i] = static_cast<std::int8_t>(sum);
        }
        return;
    }
    const std::uint32_t frames = std::min(smp.length, bytes / 2);
    const auto* raw = reinterpret_cast<const std::uint8_t*>(smp.data);
    std::uint16_t sum = 0;
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Both bytes of frame i are read before the frame is written over them.
        sum = static_cast<std::uint16_t>(sum + (raw[2 * i] | (raw[2 * i + 1] << 8)));
        smp.data[i] = static_cast<std::int16_t>(sum);
    }
    if (bytes % 2 != 0) smp.data[frames] = 0;  // an odd byte left over
}

// The song holds its samples as read-only records; the loader fills the
// ones it made itself.
XmSample& owned_sample(XmInstrument& ins, int slot) { return const_cast<XmSample&>(*ins.samples[slot]); }

// 4-bit ADPCM: each nibble (low one first) picks a signed step from the
// table, and the running 8-bit value is the frame.
void decode_adpcm(XmSample& smp, const std::vector<std::uint8_t>& raw) {
    if (raw.size() < adpcm_table_bytes) return;
    const std::uint32_t frames =
        std::min<std::uint32_t>(smp.length, static_cast<std::uint32_t>((raw.size() - adpcm_table_bytes) * 2));
    std::uint8_t value = 0;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const std::uint8_t packed = raw[adpcm_table_bytes + i / 2];
        const std::uint8_t nibble = i % 2 ? packed >> 4 : packed & 0x0F;
        value = static_cast<std::uint8_t>(value + raw[nibble]);
        smp.data8[i] = static_cast<std::int8_t>(value);
    }
}

// The entry at the loop end repeats where interpolation goes next.
void set_guard(XmSample& smp) {
    if (smp.loop_type != loop_pingpong && smp.loop_type != loop_forward) return;
    const std::uint32_t end = smp.loop_end();
    const std::uint32_t next = smp.loop_type == loop_pingpong ? end - 1 : smp.loop_start;
    if (smp.data8)
        smp.data8[end] = smp.data8[next];
    else
        smp.data[end] = smp.data[next];
}

// Frames that bytes of stored data hold.
std::uint32_t frames_in(const SampleFileData& file, std::int64_t bytes) {
    if (file.adpcm) return static_cast<std::uint32_t>(std::max<std::int64_t>(0, bytes - adpcm_table_bytes) * 2);
    return static_cast<std::uint32_t>(file.sixteen_bit ? bytes / 2 : bytes);
}

// Reads and decodes one sample's data into its frames. A file that ends
// inside them keeps the frames it holds and the rest of the sample is
// silent (as the other players play it); a sample stated longer than
// silent_tail_limit frames, more than any real module holds, ends where its
// data do, so a damaged length cannot make the loader allocate without bound.
bool read_sample_data(Loader& ld, const SampleFileData& file) {
    XmSample& smp = *file.sample;
    if (file.bytes == 0) return true;
    const std::int64_t available = std::max<std::int64_t>(0, std::min<std::int64_t>(file.bytes, ld.remaining()));
    if (available < file.bytes && smp.length > silent_tail_limit) {
        smp.length = std::min(smp.length, frames_in(file, available));
        fit_loop(smp);
    }
    if (smp.length == 0) {
        stream_seek(ld.stream, static_cast<std::int32_t>(ld.position() + available), seek_start);
    } else if (file.adpcm) {
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(available));
        stream_read_exact(raw.data(), static_cast<std::int32_t>(available), ld.stream);
        smp.data8 = new std::int8_t[smp.length + guard_entries]();
        decode_adpcm(smp, raw);
    } else {
        // Read straight into the frames (they have room for the stored bytes) and decoded there.
        std::uint8_t* bytes;
        if (file.sixteen_bit)
            bytes = reinterpret_cast<std::uint8_t*>(smp.data = new std::int16_t[smp.length + guard_entries]());
        else
            bytes = reinterpret_cast<std::uint8_t*>(smp.data8 = new std::int8_t[smp.length + guard_entries]());
        stream_read_exact(bytes, static_cast<std::int32_t>(available), ld.stream);
        decode_delta_in_place(smp, static_cast<std::uint32_t>(available));
    }
    if (smp.length != 0) set_guard(smp);
    if (available < file.bytes) return ld.ends_in("sample data");
    return true;
}

// The sample headers of one instrument; their data are noted in pending.
bool read_sample_headers(Loader& ld, XmInstrument& ins, std::uint32_t header_bytes,
                         std::vector<SampleFileData>& pending) {
    for (int j = 0; j < ins.sample_count; ++j) {
        const std::int64_t header_end = ld.position() + header_bytes;
        read_name_at(ld.stream, ld.position() + sample_name_offset, owned_sample(ins, j).name, sample_name_bytes);
        const SampleFileData file = read_sample_header(ld, owned_sample(ins, j), header_bytes);
        // The name at the end of the header is skipped, not read, so check
        // that the file really holds it. A sample whose header is cut stays
        // empty, and so do the ones after it.
        if (ld.stream->short_read || header_end > ld.size) {
            for (int k = j; k < ins.sample_count; ++k) owned_sample(ins, k) = XmSample{};
            return ld.ends_in("a sample header");
        }
        pending.push_back(file);
    }
    return true;
}

// The instrument header and its sample headers; the samples' data are noted
// in pending (they follow the headers, or for old versions the patterns).
bool read_instrument(Loader& ld, XmInstrument& ins, int number, std::vector<SampleFileData>& pending) {
    const std::int64_t start = ld.position();
    const std::uint32_t header_size = stream_read_u32(ld.stream);
    read_name_at(ld.stream, start + 4, ins.name, instrument_name_bytes);
    stream_seek(ld.stream, 23, seek_current);  // name and type
    const std::uint16_t sample_count = stream_read_u16(ld.stream);
    for (const XmSample*& slot : ins.samples) slot = &empty_sample;
    if (ld.stream->short_read) return ld.ends_in("an instrument header");
    if (sample_count > max_instrument_samples)
        return ld.fail("instrument " + std::to_string(number) + " has " + std::to_string(sample_count) +
                       " samples; at most " + std::to_string(max_instrument_samples) + " are allowed");
    if (sample_count == 0) {
        if (start + header_size > ld.size) return ld.ends_in("an instrument header");
        return ld.seek_to(start + header_size, "the next instrument");
    }

    stream_read_u32(ld.stream);  // sample header size: always taken to be 40, as the tracker does
    read_instrument_fields(ld.stream, ins);
    if (ld.stream->short_read || start + header_size > ld.size) {
        ins = XmInstrument{};
        for (const XmSample*& slot : ins.samples) slot = &empty_sample;
        return ld.ends_in("an instrument header");
    }
    stream_seek(ld.stream, static_cast<std::int32_t>(start + header_size), seek_start);
    for (int j = 0; j < sample_count; ++j) ins.samples[j] = new XmSample{};
    ins.sample_count = sample_count;
    return read_sample_headers(ld, ins, sample_header_bytes, pending);
}

// The sample data noted in pending, in order; false once the file has ended.
bool read_pending_data(Loader& ld, std::vector<SampleFileData>& pending) {
    for (std::size_t k = 0; k < pending.size(); ++k) {
        if (read_sample_data(ld, pending[k])) continue;
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        return false;
    }
    pending.clear();
    return true;
}

// Samples whose data the file no longer holds are empty.
void drop_pending_data(std::vector<SampleFileData>& pending) {
    for (const SampleFileData& file : pending) *file.sample = XmSample{};
    pending.clear();
}

// All instruments: each with its samples' data right after its headers, or
// (data_later) only the headers, their data noted in pending. Instruments
// after the end of the file stay empty.
bool read_instruments(Loader& ld, bool data_later, std::vector<SampleFileData>& pending) {
    XmSong& song = *ld.song;
    song.instruments = new XmInstrument[song.instrument_count]();
    for (int i = 0; i < song.instrument_count; ++i)
        for (const XmSample*& slot : song.instruments[i].samples) slot = &empty_sample;
    for (int i = 0; i < song.instrument_count; ++i) {
        if (!read_instrument(ld, song.instruments[i], i + 1, pending) ||
            (!data_later && !read_pending_data(ld, pending))) {
            drop_pending_data(pending);
            return ld.cut_short;
        }
    }
    return true;
}

bool read_module(Loader& ld) {
    ld.size = stream_size(ld.stream);
    if (!read_signature(ld)) return false;
    ld.song->initial_global_volume = 64;
    std::uint16_t file_patterns = 0;
    if (!read_header(ld, file_patterns)) return false;
    allocate_patterns(*ld.song, file_patterns);
    std::vector<SampleFileData> pending;
    if (ld.version >= first_patterns_first_version)
        return read_patterns(ld, file_patterns) && read_instruments(ld, false, pending);
    // Old layout: instrument and sample headers, patterns, then all sample data.
    if (!read_instruments(ld, true, pending)) return false;
    if (ld.cut_short) return ld.fail(ld.warning.substr(0, ld.warning.find(';')) + ", before the patterns");
    if (!read_patterns(ld, file_patterns)) return false;
    if (read_pending_data(ld, pending)) return true;
    drop_pending_data(pending);
    return ld.cut_short;
}

}  // namespace

XmSong* xm_load_stream(ModuleStream* stream, std::string* error, std::string* warning) {
    if (stream == nullptr) {
        if (error) *error = "no module stream";
        return nullptr;
    }
    auto* song = new XmSong{};
    Loader ld{stream, song, 0, {}, 0, false, {}};
    if (!read_module(ld)) {
        if (error) *error = ld.error;
        if (warning) warning->clear();
        xm_free(song);
        return nullptr;
    }
    if (error) error->clear();
    if (warning) *warning = ld.warning;
    return song;
}

XmSong* xm_load_memory(const void* data, std::size_t size, std::string* error, std::string* warning) {
    ModuleStream* stream = memory_stream_open(data, size);
    XmSong* song = xm_load_stream(stream, error, warning);
    stream_close(stream);
    return song;
}

XmSong* xm_load_file(const char* path, std::string* error, std::string* warning, bool* unreadable) {
    const std::string named = std::string(path ? path : "") + ": ";
    std::string reason;
    void* file = file_open_checked(path, &reason);
    if (unreadable) *unreadable = file == nullptr;
    if (file == nullptr) {
        if (error) *error = named + reason;
        return nullptr;
    }
    auto* stream = new ModuleStream{file_stream_callbacks(), file};
    XmSong* song = xm_load_stream(stream, &reason, warning);
    stream_close(stream);
    if (error) *error = song ? std::string() : named + reason;
    return song;
}

bool xm_free(XmSong* song) {
    if (song == nullptr) return false;
    if (song->instruments) {
        for (int i = 0; i < song->instrument_count; ++i) {
            XmInstrument& ins = song->instruments[i];
            for (int j = 0; j < ins.sample_count; ++j) {
                delete[] ins.samples[j]->data;
                delete[] ins.samples[j]->data8;
                delete ins.samples[j];
            }
        }
        delete[] song->instruments;
    }
    if (song->patterns) {
        for (int p = 0; p < song->pattern_count; ++p) delete[] song->patterns[p].cells;
        delete[] song->patterns;
    }
    delete song;
    return true;
}

}  // namespace nolv::xm::detail
