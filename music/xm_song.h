// The in-memory XM song: what the module holds, unchanged after loading.
// Playback state (position, channels, voices) lives in the player
// (music/player.h); the channel records are in music/channel.h.
//
// Ownership: the loader allocates every owned array with new[] (sample data,
// cells, the pattern and instrument arrays) and every owned sample record with
// new; xm_free releases them. Code that builds a song by other means (tests,
// tools) may own the storage itself and only point the records at it.
#pragma once

#include <cstdint>

namespace nolv::xm::detail {

// XmSong::flags
constexpr uint16_t linear_frequencies = 0x0001;

// XmSample::loop_type
constexpr uint8_t loop_none = 1;
constexpr uint8_t loop_forward = 2;
constexpr uint8_t loop_pingpong = 4;

// ChannelState::update_flags: requests to update_voice, rebuilt every tick.
constexpr uint8_t update_frequency = 0x01;
constexpr uint8_t update_volume = 0x02;
constexpr uint8_t update_panning = 0x04;
constexpr uint8_t update_trigger = 0x08;
constexpr uint8_t update_restart = 0x20;
// With a trigger: the note starts silent (the old voice still fades out).
constexpr uint8_t update_silent_start = 0x40;

// Envelope type bits (volume_type, panning_type).
constexpr uint8_t envelope_on = 0x01;
constexpr uint8_t envelope_sustain = 0x02;
constexpr uint8_t envelope_loop = 0x04;

constexpr int max_channels = 32;
// The tracker itself keeps 16 samples in an instrument; other editors write
// more, as many as the keymap's one-byte slot numbers can address.
constexpr int max_instrument_samples = 256;
constexpr int envelope_max_points = 12;
constexpr int keymap_notes = 96;
// Texts the module stores for other programs to show.
constexpr int song_title_bytes = 20;
constexpr int instrument_name_bytes = 22;
constexpr int sample_name_bytes = 22;

// Cell note values.
constexpr uint8_t note_none = 0;
constexpr uint8_t note_last = 96;  // B-7
constexpr uint8_t note_key_off = 255;

struct XmCell {
    uint8_t note;        // 0 none, 1..96 C-0..B-7, 255 key off
    uint8_t instrument;  // 0 none, 1..128
    uint8_t volume;      // volume-column byte, 0 none
    uint8_t effect;      // 0..35
    uint8_t parameter;
};
static_assert(sizeof(XmCell) == 5);

struct XmPattern {
    int32_t rows;
    XmCell* cells;  // rows * channel_count, row-major; none for an empty pattern
};

struct EnvelopePoint {
    uint16_t x;  // tick
    uint16_t y;  // value 0..64 (panning: 32 is the centre)
};

// A sample's frames are kept in the width the module stores them: 16-bit
// frames in data, 8-bit ones in data8 (each standing for its value times
// 256, the same sound in half the memory). Either holds length values, then
// 8 entries that start as 0; both are none when length is 0.
struct XmSample {
    int16_t* data;                     // 16-bit frames, or none
    int8_t* data8;                     // 8-bit frames, or none
    uint32_t length;                   // frames
    uint32_t loop_start;               // frames
    uint32_t loop_length;              // frames; never 0 after loading
    uint8_t volume;                    // 0..64
    int8_t finetune;                   // 1/128 semitone; E5y may overwrite it while playing
    int32_t panning;                   // 0..255
    uint8_t bits;                      // 8 or 16 after loading: data8 or data
    uint8_t loop_type;                 // loop_none, loop_forward, loop_pingpong
    int8_t relative_note;              // semitones
    char name[sample_name_bytes + 1];  // as stored, NUL-terminated; playback never reads it

    uint32_t loop_end() const { return loop_start + loop_length; }
    // Frame i on the 16-bit scale (i below length + 8).
    int32_t frame(uint32_t i) const { return data8 ? data8[i] * 256 : data[i]; }
};

struct XmInstrument {
    int32_t sample_count;                             // 0..256
    const XmSample* samples[max_instrument_samples];  // unused slots refer to empty_sample
    uint8_t keymap[keymap_notes];                     // sample slot for notes 1..96
    EnvelopePoint volume_envelope[envelope_max_points];
    EnvelopePoint panning_envelope[envelope_max_points];
    uint8_t volume_points, panning_points;
    uint8_t volume_sustain, volume_loop_start, volume_loop_end;
    uint8_t panning_sustain, panning_loop_start, panning_loop_end;
    uint8_t volume_type, panning_type;  // envelope_on | envelope_sustain | envelope_loop
    uint8_t vibrato_type;               // auto-vibrato waveform 0..3
    uint8_t vibrato_sweep, vibrato_depth, vibrato_rate;
    uint16_t fadeout;                      // twice the file value
    char name[instrument_name_bytes + 1];  // as stored, NUL-terminated; playback never reads it
};

struct XmSong {
    XmPattern* patterns;        // pattern_count entries
    XmInstrument* instruments;  // instrument_count entries; instrument n is entry n - 1
    int16_t song_length;
    int16_t restart_position;
    int16_t channel_count;  // at most 32 are played
    int32_t used_patterns;
    int32_t pattern_count;
    int16_t instrument_count;
    uint16_t flags;  // linear_frequencies
    int16_t default_tempo;
    int16_t default_bpm;
    uint8_t order_table[256];
    uint8_t initial_global_volume;     // always 64
    char title[song_title_bytes + 1];  // the module name, NUL-terminated; playback never reads it
};

// Shared all-zero records for absent data; never released.
extern const XmInstrument empty_instrument;
extern const XmSample empty_sample;
extern const XmCell empty_row[max_channels];

// Amiga period of a note with a finetune.
int32_t amiga_period(uint32_t note, int32_t finetune);
// The tracker's Amiga period, from its table of 16 finetunes a semitone
// (note 0..118, finetune -128..127).
int32_t tracker_amiga_period(uint32_t note, int32_t finetune);
// Linear-table period: 7680 - real_note * 64 - finetune / 2.
int32_t linear_period(uint32_t real_note, int32_t finetune);
// The period of a note under the song's frequency table.
int32_t note_period_for(const XmSong& song, uint32_t real_note, int32_t finetune);

// The cells of row `row` of order position `order`, or none when the
// pattern has no cells there or the song has no channels.
const XmCell* row_cells(const XmSong& song, int32_t order, int32_t row);

// Number of channels the sequencer runs: channel_count limited to the table.
int played_channels(const XmSong& song);

}  // namespace nolv::xm::detail
