#include "music/channel.h"

#include "music/effects_modulation.h"
#include "music/envelopes.h"
#include "music/mixer.h"

#include <cstdint>
#include <initializer_list>

namespace nolv::xm::detail {

ChannelSelection select_instrument(const XmSong& song, const ChannelState& channel) {
    if (channel.instrument_index >= song.instrument_count || song.instruments == nullptr)
        return {&empty_instrument, &empty_sample, -1};
    const XmInstrument& instrument = song.instruments[channel.instrument_index];
    // note_index is a keymap index 0..95 by construction; guard it anyway.
    const uint8_t slot = channel.note_index < keymap_notes ? instrument.keymap[channel.note_index] : 0xff;
    static_assert(max_instrument_samples > UINT8_MAX, "every slot a keymap can name has its entry");
    const XmSample* sample = instrument.samples[slot];
    if (sample == nullptr || sample == &empty_sample) return {&instrument, &empty_sample, -1};
    return {&instrument, sample, channel.instrument_index * max_instrument_samples + slot};
}

void restart_envelopes(ChannelState& channel) {
    for (EnvelopeState* envelope : {&channel.volume_envelope, &channel.panning_envelope}) {
        envelope->point = 0;
        envelope->tick = 0;
        envelope->step = 0;
        envelope->finished = 0;
    }
    channel.volume_envelope.output = 64;
    channel.panning_envelope.output = 32;
    channel.released = 0;
    channel.keyed_off = 0;
    channel.fades_without_envelope = 0;
    channel.fadeout = 65536;
    channel.autovibrato_ticks = 0;
    channel.autovibrato_position = 0;
}

void reset_note_defaults(ChannelState& channel, const XmSample& sample) {
    channel.volume = sample.volume;
    channel.panning = sample.panning;
    restart_envelopes(channel);
    restart_modulation(channel);
    channel.tremor_count = 0;
    channel.update_flags |= update_volume | update_panning;
}

void restart_modulation(ChannelState& channel) {
    // Waveforms 4 and above keep their position across notes.
    if ((channel.waveforms & 0x0f) < 4) channel.vibrato_position = 0;
    if ((channel.waveforms >> 4) < 4) channel.tremolo_position = 0;
}

void fade_released(ChannelState& channel, const XmInstrument& instrument, bool tracker) {
    const bool without_envelope = tracker && !(instrument.volume_type & envelope_on);
    if (!(without_envelope ? channel.fades_without_envelope : channel.released)) return;
    // The tracker's fadeout waits while the note's sample has ended: a note
    // without an instrument number goes on fading from where it stopped.
    if (tracker && channel.voice->sample == nullptr && !(channel.update_flags & update_trigger)) return;
    channel.fadeout -= instrument.fadeout;
    if (channel.fadeout < 0) channel.fadeout = 0;
    channel.update_flags |= update_volume;
}

void key_off_without_envelope(ChannelState& channel, const XmInstrument& instrument) {
    if (instrument.volume_type & envelope_on) return;
    channel.volume = 0;
    channel.update_flags |= update_volume;
}

void tracker_key_off(ChannelState& channel, const XmInstrument& instrument, bool beside_instrument) {
    // A second key off silences again a note that a volume brought back.
    if (!beside_instrument) key_off_without_envelope(channel, instrument);
    channel.keyed_off = 1;
    // Without a volume envelope the key off only silences the note: nothing
    // is released, so the panning envelope still holds at its sustain point.
    // Beside an instrument number it keeps the volume and the note fades out.
    if (!(instrument.volume_type & envelope_on)) {
        channel.fades_without_envelope |= beside_instrument;
        return;
    }
    if (channel.released) return;
    release_sustain(channel, instrument);
    channel.released = 1;
}

namespace {

int32_t clamp_volume(int32_t volume) { return volume < 0 ? 0 : (volume > 64 ? 64 : volume); }

// The tracker's fine slides in the volume column (0x8y down, 0x9y up)
// with y = 0 repeat the last one, sharing the memories of EBy and EAy.
int32_t fine_slide(ChannelState& channel, int nibble, bool up, PlaybackProfile profile) {
    if (profile != PlaybackProfile::tracker) return nibble;
    uint8_t& memory = up ? channel.fine_volume_memory : channel.fine_volume_down_memory;
    if (nibble != 0) memory = static_cast<uint8_t>(nibble);
    return memory;
}

}  // namespace

bool volume_column_slide(ChannelState& channel, uint8_t value, PlaybackProfile profile) {
    int nibble = value & 0x0f;
    const uint8_t kind = value >> 4;
    if (profile == PlaybackProfile::tracker && (kind == 0x6 || kind == 0x7)) {
        // One memory for both directions (libxmp also keeps the direction,
        // libopenmpt shares the amount with Axy; they agree on this much).
        if (nibble != 0) channel.volume_column_slide_memory = static_cast<uint8_t>(nibble);
        nibble = channel.volume_column_slide_memory;
    }
    switch (kind) {
    case 0x6:
        channel.volume = clamp_volume(channel.volume - nibble);
        channel.update_flags |= update_volume;
        return true;
    case 0x7:
        channel.volume = clamp_volume(channel.volume + nibble);
        channel.update_flags |= update_volume;
        return true;
    case 0xD:
        channel.panning -= nibble;  // not limited here; update_voice limits the result
        channel.update_flags |= update_panning;
        return true;
    case 0xE:
        channel.panning += nibble;
        channel.update_flags |= update_panning;
        return true;
    default: return false;
    }
}

void apply_volume_column(ChannelState& channel, uint8_t value, PlaybackProfile profile) {
    // The tracker slides volume (0x6y, 0x7y) and panning (0xDy, 0xEy) from
    // the volume column on the later ticks only, not on the first.
    const uint8_t kind = value >> 4;
    const bool slide = kind == 0x6 || kind == 0x7 || kind == 0xD || kind == 0xE;
    if (slide && profile == PlaybackProfile::tracker) return;
    if (volume_column_slide(channel, value)) return;
    const int nibble = value & 0x0f;
    // The tracker keeps the vibrato's speed (0xAy) and depth (0xBy) when y is
    // 0, and plays the vibrato on the first tick at its position, which moves
    // on the later ticks only (as effect 4 does).
    if ((kind == 0xA || kind == 0xB) && profile == PlaybackProfile::tracker) {
        if (nibble != 0) (kind == 0xA ? channel.vibrato_speed : channel.vibrato_depth) = nibble;
        vibrato(channel);
        return;
    }
    switch (kind) {
    case 0x1:
    case 0x2:
    case 0x3:
    case 0x4:
        channel.volume = value - 16;
        channel.update_flags |= update_volume;
        break;
    case 0x5:
        if (value == 0x50) {
            channel.volume = 64;
            channel.update_flags |= update_volume;
        }
        break;
    case 0x8:
        channel.volume = clamp_volume(channel.volume - fine_slide(channel, nibble, false, profile));
        channel.update_flags |= update_volume;
        break;
    case 0x9:
        channel.volume = clamp_volume(channel.volume + fine_slide(channel, nibble, true, profile));
        channel.update_flags |= update_volume;
        break;
    case 0xA: channel.vibrato_speed = nibble; break;
    case 0xB: channel.vibrato_depth = nibble; break;
    case 0xC:
        channel.panning = nibble * 16;
        channel.update_flags |= update_panning;
        break;
    case 0xF:
        if (nibble != 0) channel.porta_speed = nibble * 16;
        channel.porta_target = channel.note_period;
        channel.update_flags &= ~update_trigger;
        break;
    default: break;
    }
}

}  // namespace nolv::xm::detail
