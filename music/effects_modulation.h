// Modulators shared by the first and the later ticks: vibrato, tremolo,
// tremor, the instrument's auto-vibrato and the tone-portamento step.
#pragma once

namespace nolv::xm::detail {

struct ChannelState;
struct XmInstrument;

// period_offset from the vibrato position (the position does not move).
void vibrato(ChannelState& channel);
// The vibrato position moves by vibrato_speed, staying in -32..31.
void advance_vibrato_position(ChannelState& channel);
// volume_offset from the tremolo position (the position does not move).
void tremolo_offset(ChannelState& channel);
// tremolo_offset, then the position moves.
void tremolo(ChannelState& channel);
// Mutes the channel during the off part of its Txy cycle.
void tremor(ChannelState& channel);
void tracker_tremor(ChannelState& channel);
// Adds the instrument's auto-vibrato to period_offset.
void auto_vibrato(ChannelState& channel, const XmInstrument& instrument);
// The tracker's auto-vibrato: the position and the sweep move before they
// are read, and the pitch goes up first in both frequency tables.
void tracker_auto_vibrato(ChannelState& channel, const XmInstrument& instrument, bool linear);
// Moves period toward porta_target by porta_speed * 4.
void tone_porta_step(ChannelState& channel);

}  // namespace nolv::xm::detail
