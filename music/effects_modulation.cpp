#include "music/effects_modulation.h"

#include <cmath>

#include "music/channel.h"

namespace nolv::xm::detail {

namespace {

// Shared by vibrato and tremolo: sine, ramp or square at position -32..31.
int32_t sine_wave(int32_t position) {
    return static_cast<int32_t>(std::fabs(std::sin(position * 2 * 0.049087375)) * 256);
}

int32_t ramp_wave(int32_t position) {
    const int32_t b = (position * 8) & 255;
    return position < 0 ? 255 - b : b;
}

int8_t advance_position(int8_t position, uint8_t speed) {
    int8_t next = static_cast<int8_t>(position + speed);
    if (next > 31) next = static_cast<int8_t>(next - 64);
    return next;
}

}  // namespace

void vibrato(ChannelState& channel) {
    const int32_t p = channel.vibrato_position;
    int32_t value;
    switch (channel.waveforms & 3) {
    case 0: value = sine_wave(p); break;
    case 1: value = ramp_wave(p); break;
    default: value = 255; break;  // square (2 and 3)
    }
    const int32_t d = ((value * channel.vibrato_depth) >> 5) & ~3;
    channel.period_offset = p >= 0 ? -d : d;
    channel.update_flags |= update_frequency;
}

void advance_vibrato_position(ChannelState& channel) {
    channel.vibrato_position = advance_position(channel.vibrato_position, channel.vibrato_speed);
}

void tremolo_offset(ChannelState& channel) {
    const int32_t p = channel.tremolo_position;
    int32_t value;
    switch ((channel.waveforms >> 4) & 3) {
    case 1: value = ramp_wave(p); break;
    case 2: value = 255; break;
    default: value = sine_wave(p); break;  // 0, and 3 is a sine here too
    }
    const int32_t d = (value * channel.tremolo_depth) >> 6;
    if (p >= 0)
        channel.volume_offset = channel.volume + d > 64 ? 64 - channel.volume : d;
    else
        channel.volume_offset = d > channel.volume ? -channel.volume : -d;
    channel.update_flags |= update_volume;
}

void tremolo(ChannelState& channel) {
    tremolo_offset(channel);
    channel.tremolo_position = advance_position(channel.tremolo_position, channel.tremolo_speed);
}

void tremor(ChannelState& channel) {
    if (channel.tremor_count >= channel.tremor_on) channel.volume_offset = -channel.volume;
    ++channel.tremor_count;
    if (channel.tremor_count >= channel.tremor_on + channel.tremor_off) channel.tremor_count = 0;
    channel.update_flags |= update_volume;
}

// The tracker's tremor: on and off phases that run on from row to row and
// note to note, the first one on; silent while off.
void tracker_tremor(ChannelState& channel) {
    if (channel.tremor_ticks_left == 0) {
        channel.tremor_phase_on = !channel.tremor_phase_on;
        channel.tremor_ticks_left = channel.tremor_phase_on ? channel.tremor_on : channel.tremor_off;
    }
    if (channel.tremor_ticks_left > 0) --channel.tremor_ticks_left;
    if (!channel.tremor_phase_on) channel.volume_offset = -channel.volume;
    channel.update_flags |= update_volume;
}

namespace {

// Auto-vibrato waveforms over position 0..255, range -64..64. Types above 3
// have no waveform of their own and add nothing.
int32_t auto_vibrato_wave(uint8_t type, int32_t p) {
    switch (type) {
    case 0: return static_cast<int32_t>(std::sin(p * static_cast<double>(0.024543688f)) * 64);
    case 1: return p < 128 ? 64 : -64;
    case 2: return (128 - ((p + 128) % 256)) >> 1;
    case 3: return (128 - ((384 - p) % 256)) >> 1;
    default: return 0;
    }
}

}  // namespace

void auto_vibrato(ChannelState& channel, const XmInstrument& instrument) {
    // At depth 0 the wave does not matter (and the sine is the costly part).
    int32_t d =
        instrument.vibrato_depth == 0
            ? 0
            : auto_vibrato_wave(instrument.vibrato_type, channel.autovibrato_position) * instrument.vibrato_depth;
    if (instrument.vibrato_sweep != 0) d = channel.autovibrato_ticks * d / instrument.vibrato_sweep;
    channel.period_offset += d >> 6;
    if (channel.autovibrato_ticks < instrument.vibrato_sweep) ++channel.autovibrato_ticks;
    channel.autovibrato_position += instrument.vibrato_rate;
    if (channel.autovibrato_position > 255) channel.autovibrato_position -= 256;
    channel.update_flags |= update_frequency;
}

// Played against libxmp and libopenmpt, the tracker's auto-vibrato is one
// tick ahead of the show's: its note's first tick already plays the
// position of the vibrato rate, with one tick of the sweep. libopenmpt
// keeps that phase with every waveform and sweep; libxmp has the show's
// phase but a waveform of its own for types 1..3, so it agrees with either
// only where the vibrato is small. A positive offset raises a linear
// period's pitch and lowers an Amiga one's, so the Amiga offset is negated.
void tracker_auto_vibrato(ChannelState& channel, const XmInstrument& instrument, bool linear) {
    // The sweep grows the depth in steps of depth * 256 / sweep (8.8 fixed
    // point), rounded down once per step rather than once per tick.
    const int32_t full = instrument.vibrato_depth << 8;
    int32_t amplitude = full;
    if (instrument.vibrato_sweep != 0) {
        if (channel.autovibrato_ticks < instrument.vibrato_sweep) ++channel.autovibrato_ticks;
        amplitude = channel.autovibrato_ticks * (full / instrument.vibrato_sweep);
        if (channel.autovibrato_ticks >= instrument.vibrato_sweep) amplitude = full;
    }
    channel.autovibrato_position += instrument.vibrato_rate;
    if (channel.autovibrato_position > 255) channel.autovibrato_position -= 256;
    const int32_t wave =
        instrument.vibrato_depth == 0 ? 0 : auto_vibrato_wave(instrument.vibrato_type, channel.autovibrato_position);
    const int32_t d = wave * amplitude / 16384;  // toward 0: the swing is even both ways
    channel.period_offset += linear ? d : -d;
    channel.update_flags |= update_frequency;
}

void tone_porta_step(ChannelState& channel) {
    const int32_t speed = channel.porta_speed * 4;
    if (channel.period < channel.porta_target) {
        channel.period += speed;
        if (channel.period > channel.porta_target) channel.period = channel.porta_target;
    } else if (channel.period > channel.porta_target) {
        channel.period -= speed;
        if (channel.period < channel.porta_target) channel.period = channel.porta_target;
    }
    channel.update_flags |= update_frequency;
}

}  // namespace nolv::xm::detail
