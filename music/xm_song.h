// The in-memory XM song, its channel records and the channel-level rules
// shared by the row handling and the later ticks.
//
// Ownership: the loader allocates every owned array with new[] (sample data,
// cells, the pattern and instrument arrays) and every owned sample record with
// new; xm_free releases them. Code that builds a song by other means (tests,
// tools) may own the storage itself and only point the records at it.
#pragma once

#include <cstdint>

struct MixVoice;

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

// Envelope type bits (volume_type, panning_type).
constexpr uint8_t envelope_on = 0x01;
constexpr uint8_t envelope_sustain = 0x02;
constexpr uint8_t envelope_loop = 0x04;

constexpr int max_channels = 32;
constexpr int max_instrument_samples = 16;
constexpr int envelope_max_points = 12;
constexpr int keymap_notes = 96;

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

struct XmSample {
    int16_t* data;  // length values, then 8 zero entries; none when length is 0
    uint32_t length;       // frames
    uint32_t loop_start;   // frames
    uint32_t loop_length;  // frames; never 0 after loading
    uint8_t volume;        // 0..64
    int8_t finetune;       // 1/128 semitone; E5y may overwrite it while playing
    int32_t panning;       // 0..255
    uint8_t bits;          // 16 after loading
    uint8_t loop_type;     // loop_none, loop_forward, loop_pingpong
    int8_t relative_note;  // semitones

    uint32_t loop_end() const { return loop_start + loop_length; }
};

struct XmInstrument {
    int32_t sample_count;  // 0..16
    XmSample* samples[max_instrument_samples];  // unused slots refer to empty_sample
    uint8_t keymap[keymap_notes];               // sample slot for notes 1..96
    EnvelopePoint volume_envelope[envelope_max_points];
    EnvelopePoint panning_envelope[envelope_max_points];
    uint8_t volume_points, panning_points;
    uint8_t volume_sustain, volume_loop_start, volume_loop_end;
    uint8_t panning_sustain, panning_loop_start, panning_loop_end;
    uint8_t volume_type, panning_type;  // envelope_on | envelope_sustain | envelope_loop
    uint8_t vibrato_type;               // auto-vibrato waveform 0..3
    uint8_t vibrato_sweep, vibrato_depth, vibrato_rate;
    uint16_t fadeout;  // twice the file value
};

struct XmSong {
    // Content, filled by the loader.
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
    uint8_t initial_global_volume;  // always 64
    void (*tick_handler)(XmSong& song);  // song_tick, called at every tick boundary

    // Playback fields.
    int32_t global_volume;  // 0..64
    uint8_t global_slide_memory;
    int32_t tick;   // ticks since the row began
    int32_t speed;  // ticks per row
    int32_t bpm;
    int32_t row;
    int32_t order;
    int32_t pattern_delay;  // extra ticks of the current row (EEx)
    int32_t next_row;       // -1 = none
    int32_t next_order;     // -1 = none
    int32_t samples_per_tick;
    int32_t tick_samples_left;  // kept by the block filler
};

// The six fields of one envelope's playback state.
struct EnvelopeState {
    int32_t tick;
    int32_t point;
    int32_t value;   // 16.16 fixed point
    int32_t output;  // 0..64 (panning: 32 is the centre)
    int32_t step;    // 16.16 per tick
    uint8_t finished;
};

struct ChannelState {
    uint8_t note_index;    // note - 1 of the last note, keymap index 0..95
    uint8_t update_flags;  // update_* requests of this tick
    MixVoice* voice;       // voice i or its twin i + 32
    int32_t period;
    int32_t volume;         // 0..64
    int32_t panning;        // 0..255 nominally (volume-column slides are not limited)
    int32_t volume_offset;  // this tick's tremolo or tremor offset
    int32_t period_offset;  // this tick's arpeggio, vibrato and auto-vibrato offset
    EnvelopeState volume_envelope;
    EnvelopeState panning_envelope;
    int32_t fadeout;  // 65536 = full
    int32_t autovibrato_position;  // 0..255
    int32_t autovibrato_ticks;     // capped at the instrument's sweep
    uint8_t released;              // key off seen
    uint8_t instrument_index;      // instrument number - 1
    uint8_t real_note;             // note - 1 + relative_note, 8-bit wrap
    int32_t note_period;           // period of the last note
    uint8_t last_effect;           // effect of the previous row
    int32_t offset_memory;         // last non-zero 9xx
    uint8_t porta_up_memory, porta_down_memory;
    uint8_t extra_fine_up_memory, extra_fine_down_memory;
    uint8_t volume_slide_memory;  // shared by Axy, 5xy, 6xy
    uint8_t panning_slide_memory;
    uint8_t retrig_mode, retrig_interval;
    int32_t porta_target;
    uint8_t porta_speed;
    int8_t vibrato_position;  // -32..31
    uint8_t vibrato_speed, vibrato_depth;
    int8_t tremolo_position;  // -32..31
    uint8_t tremolo_speed, tremolo_depth;
    uint8_t tremor_count, tremor_on, tremor_off;
    int32_t loop_row, loop_count;  // E6x
    uint8_t waveforms;  // low nibble vibrato, high nibble tremolo
    uint8_t fine_volume_memory;  // shared by EAy and EBy
    uint8_t fine_porta_up_memory, fine_porta_down_memory;
};

// Shared all-zero records for absent data; never released.
extern XmInstrument empty_instrument;
extern XmSample empty_sample;

// The process-wide channel table; song channel i uses entry i.
extern ChannelState channel_table[max_channels];

// Amiga period of a note with a finetune.
int32_t amiga_period(uint32_t note, int32_t finetune);
// Linear-table period: 7680 - real_note * 64 - finetune / 2.
int32_t linear_period(uint32_t real_note, int32_t finetune);
// The period of a note under the song's frequency table.
int32_t note_period_for(const XmSong& song, uint32_t real_note, int32_t finetune);

// Instrument and sample a channel plays: empty records for instruments beyond
// the song's, keymap slots of 16 or more and empty slots.
struct ChannelSelection {
    XmInstrument* instrument;
    XmSample* sample;
};
ChannelSelection select_instrument(const XmSong& song, const ChannelState& channel);

// The cells of the current row, or none when the pattern has no cells or the
// song has no channels.
const XmCell* current_row_cells(const XmSong& song);

// Number of channels the sequencer runs: channel_count limited to the table.
int played_channels(const XmSong& song);

// Resets the note state when a cell carries an instrument number.
void reset_note_defaults(ChannelState& channel, const XmSample& sample);

// First-tick action of a volume-column byte.
void apply_volume_column(ChannelState& channel, uint8_t value);
