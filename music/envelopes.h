// Volume and panning envelopes: one tick of stepping, and Lxx positioning.
#pragma once

#include <cstdint>

namespace nolv::xm::detail {

struct ChannelState;
struct EnvelopeState;
struct EnvelopePoint;
struct XmInstrument;

// One tick of one envelope; request is the update_flags bit to raise.
// truncate: the output between points truncates the whole offset towards
// zero (the tracker's panning envelope) instead of flooring the 16.16 value.
void envelope_step(ChannelState& channel, EnvelopeState& envelope, const EnvelopePoint* points, int point_count,
                   uint8_t type, uint8_t sustain, uint8_t loop_start, uint8_t loop_end, uint8_t request, bool truncate);

// Moves an envelope to tick position (Lxx); truncate as for envelope_step.
void set_envelope_position(EnvelopeState& envelope, const EnvelopePoint* points, int point_count, int32_t position,
                           bool truncate);

// Tracker profile, at a key off: an envelope held at its sustain point
// moves on from it as if it had reached it a tick before, so the key off's
// own tick already plays one step past the point.
void release_sustain(ChannelState& channel, const XmInstrument& instrument);

// This tick's step of the instrument's volume and panning envelopes, each
// when it is on and not finished.
void step_envelopes(ChannelState& channel, const XmInstrument& instrument, bool tracker);

}  // namespace nolv::xm::detail
