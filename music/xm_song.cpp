#include "music/xm_song.h"

#include <cmath>
#include <initializer_list>

XmInstrument empty_instrument{};
XmSample empty_sample{};
ChannelState channel_table[max_channels]{};

int32_t amiga_period(uint32_t note, int32_t finetune)
{
    const double twelfth = 0.083333336f;
    auto period_at = [&](int64_t k) {
        return static_cast<int32_t>(std::pow(2.0, (k - static_cast<int64_t>(note)) * twelfth) * 13.375);
    };
    const int32_t p0 = period_at(132);
    if (finetune < 0 && note != 0) {
        const int32_t lower = period_at(133);  // a semitone lower
        return p0 + ((p0 - lower) * -finetune) / -128;
    }
    const int32_t higher = period_at(131);  // a semitone higher
    return p0 + ((p0 - higher) * finetune) / -128;
}

int32_t linear_period(uint32_t real_note, int32_t finetune)
{
    return 7680 - static_cast<int32_t>(real_note) * 64 - finetune / 2;
}

int32_t note_period_for(const XmSong& song, uint32_t real_note, int32_t finetune)
{
    if (song.flags & linear_frequencies) return linear_period(real_note, finetune);
    return amiga_period(real_note, finetune);
}

ChannelSelection select_instrument(const XmSong& song, const ChannelState& channel)
{
    if (channel.instrument_index >= song.instrument_count || song.instruments == nullptr)
        return {&empty_instrument, &empty_sample};
    XmInstrument& instrument = song.instruments[channel.instrument_index];
    // note_index is a keymap index 0..95 by construction; guard it anyway.
    const uint8_t slot = channel.note_index < keymap_notes ? instrument.keymap[channel.note_index] : 0xff;
    XmSample* sample = slot < max_instrument_samples ? instrument.samples[slot] : nullptr;
    return {&instrument, sample ? sample : &empty_sample};
}

const XmCell* current_row_cells(const XmSong& song)
{
    if (song.channel_count <= 0 || song.patterns == nullptr) return nullptr;
    const int pattern_number = song.order_table[song.order & 0xff];
    if (pattern_number >= song.pattern_count) return nullptr;
    const XmPattern& pattern = song.patterns[pattern_number];
    // A row past the pattern's end (a break into a shorter pattern) has no
    // cells: the row plays empty and the sequencer moves on.
    if (pattern.cells == nullptr || song.row < 0 || song.row >= pattern.rows) return nullptr;
    return pattern.cells + static_cast<int64_t>(song.row) * song.channel_count;
}

int played_channels(const XmSong& song)
{
    return song.channel_count < max_channels ? song.channel_count : max_channels;
}

void reset_note_defaults(ChannelState& channel, const XmSample& sample)
{
    channel.volume = sample.volume;
    channel.panning = sample.panning;
    for (EnvelopeState* envelope : {&channel.volume_envelope, &channel.panning_envelope}) {
        envelope->point = 0;
        envelope->tick = 0;
        envelope->step = 0;
        envelope->finished = 0;
    }
    channel.volume_envelope.output = 64;
    channel.panning_envelope.output = 32;
    channel.released = 0;
    channel.fadeout = 65536;
    channel.autovibrato_ticks = 0;
    channel.autovibrato_position = 0;
    // Waveforms 4 and above keep their position across notes.
    if ((channel.waveforms & 0x0f) < 4) channel.vibrato_position = 0;
    if ((channel.waveforms >> 4) < 4) channel.tremolo_position = 0;
    channel.tremor_count = 0;
    channel.update_flags |= update_volume | update_panning;
}

namespace {

int32_t clamp_volume(int32_t volume)
{
    return volume < 0 ? 0 : (volume > 64 ? 64 : volume);
}

}  // namespace

void apply_volume_column(ChannelState& channel, uint8_t value)
{
    const int nibble = value & 0x0f;
    switch (value >> 4) {
    case 0x1: case 0x2: case 0x3: case 0x4:
        channel.volume = value - 16;
        channel.update_flags |= update_volume;
        break;
    case 0x5:
        if (value == 0x50) {
            channel.volume = 64;
            channel.update_flags |= update_volume;
        }
        break;
    case 0x6: case 0x8:
        channel.volume = clamp_volume(channel.volume - nibble);
        channel.update_flags |= update_volume;
        break;
    case 0x7: case 0x9:
        channel.volume = clamp_volume(channel.volume + nibble);
        channel.update_flags |= update_volume;
        break;
    case 0xA:
        channel.vibrato_speed = nibble;
        break;
    case 0xB:
        channel.vibrato_depth = nibble;
        break;
    case 0xC:
        channel.panning = nibble * 16;
        channel.update_flags |= update_panning;
        break;
    case 0xD:
        channel.panning -= nibble;  // not limited here; update_voice limits the result
        channel.update_flags |= update_panning;
        break;
    case 0xE:
        channel.panning += nibble;
        channel.update_flags |= update_panning;
        break;
    case 0xF:
        if (nibble != 0) channel.porta_speed = nibble * 16;
        channel.porta_target = channel.note_period;
        channel.update_flags &= ~update_trigger;
        break;
    default:
        break;
    }
}
