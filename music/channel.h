// A song channel's playback record and the channel-level rules shared by
// the row handling and the later ticks. Each player owns one table of them.
#pragma once

#include <cstdint>

#include "music/playback_profile.h"
#include "music/xm_song.h"

namespace nolv::xm::detail {

struct MixVoice;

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
    int32_t fadeout;               // 65536 = full
    int32_t autovibrato_position;  // 0..255
    int32_t autovibrato_ticks;     // capped at the instrument's sweep
    uint8_t released;              // key off seen
    uint8_t instrument_index;      // instrument number - 1
    // Tracker profile: an instrument number without a note, which the
    // channel's next note takes (0 = none); until then the note playing
    // keeps its instrument.
    uint8_t next_note_instrument;
    // Tracker profile: the envelopes start with the channel's next note (an
    // instrument number alone on a channel that had no sample, or a note
    // without a number taking another instrument's pending number).
    uint8_t envelopes_wait_for_note;
    // Tracker profile: a key off seen since the note started, and one beside
    // an instrument number, which fades the note out even without a volume
    // envelope.
    uint8_t keyed_off;
    uint8_t fades_without_envelope;
    uint8_t real_note;  // note - 1 + relative_note, 8-bit wrap
    // Tracker profile: the finetune of the note playing, its sample's or the
    // E5y of its row; tone portamento targets and arpeggio steps take it.
    int8_t finetune;
    int32_t note_period;    // period of the last note
    uint8_t last_effect;    // effect of the previous row
    int32_t offset_memory;  // last non-zero 9xx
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
    uint8_t tremor_phase_on, tremor_ticks_left;  // the tracker profile's tremor
    int32_t loop_row, loop_count;                // E6x
    uint8_t waveforms;                           // low nibble vibrato, high nibble tremolo
    uint8_t fine_volume_memory;                  // shared by EAy and EBy (tracker profile: EAy only)
    uint8_t fine_volume_down_memory;             // EBy in the tracker profile
    uint8_t fine_porta_up_memory, fine_porta_down_memory;
    uint8_t volume_column_slide_memory;  // tracker profile: 0x6y and 0x7y
};

// Instrument and sample a channel plays: empty records for instruments beyond
// the song's, keymap slots the instrument does not have and empty slots.
// sample_index is instrument_index * max_instrument_samples + slot for a
// sample of the song, -1 for the empty one.
struct ChannelSelection {
    const XmInstrument* instrument;
    const XmSample* sample;
    int32_t sample_index;
};
ChannelSelection select_instrument(const XmSong& song, const ChannelState& channel);

// Starts the envelopes, the fadeout and the auto-vibrato again and clears
// a key off.
void restart_envelopes(ChannelState& channel);
// Resets the note state when a cell carries an instrument number.
void reset_note_defaults(ChannelState& channel, const XmSample& sample);

// Released notes fade by the instrument's fadeout on every tick. The
// tracker fades only a note with a volume envelope: without one, the key off
// has set the volume to 0 and a later volume brings the note back in full;
// but a key off beside an instrument number keeps the volume and fades.
// The tracker's fadeout does not move while the note's sample has ended.
void fade_released(ChannelState& channel, const XmInstrument& instrument, bool tracker);

// Tracker profile: a note started (not on a porta row) moves the vibrato
// and tremolo back to their start, for waveforms 0..3.
void restart_modulation(ChannelState& channel);

// The volume column's slides (0x6y, 0x7y volume, 0xDy, 0xEy panning), which
// act on every tick of the row; false for any other byte. The tracker's
// volume slides with y = 0 repeat the amount of the last one.
bool volume_column_slide(ChannelState& channel, uint8_t value, PlaybackProfile profile = PlaybackProfile::show);

// The tracker's key off on an instrument without volume envelope: the
// channel's volume drops to 0 (a later volume brings the note back).
void key_off_without_envelope(ChannelState& channel, const XmInstrument& instrument);

// The tracker's key off (a key-off note or Kxx): without a volume envelope
// the volume drops to 0 unless an instrument number beside it has just set
// it; an envelope held at its sustain point moves past it on this very tick.
void tracker_key_off(ChannelState& channel, const XmInstrument& instrument, bool beside_instrument);

// First-tick action of a volume-column byte. The tracker profile leaves the
// slides to the later ticks.
void apply_volume_column(ChannelState& channel, uint8_t value, PlaybackProfile profile = PlaybackProfile::show);

}  // namespace nolv::xm::detail
