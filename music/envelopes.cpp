#include "music/envelopes.h"

#include "music/channel.h"

namespace nolv::xm::detail {

namespace {

// 16.16 slope from point i to point i + 1; 0 between points at the same tick.
int32_t segment_step(const EnvelopePoint* points, int i) {
    const int32_t dx = points[i + 1].x - points[i].x;
    if (dx == 0) return 0;
    return (points[i + 1].y - points[i].y) * 65536 / dx;
}

// The tracker's panning envelope between points i and i + 1 at tick: the
// offset from point i is divided as a whole and truncated towards zero, so a
// falling slope stays a step above the 16.16 value's floor, and a rising one
// reaches each whole value on the tick it is due. Points that do not rise, or
// a tick outside the segment, keep the 16.16 value.
int32_t segment_output(const EnvelopeState& envelope, const EnvelopePoint* points, int i, int32_t tick) {
    const int32_t dx = points[i + 1].x - points[i].x;
    const int32_t offset = tick - points[i].x;
    if (dx <= 0 || offset < 0 || offset > dx) return envelope.value >> 16;
    return points[i].y + (points[i + 1].y - points[i].y) * offset / dx;
}

}  // namespace

void envelope_step(ChannelState& channel, EnvelopeState& envelope, const EnvelopePoint* points, int point_count,
                   uint8_t type, uint8_t sustain, uint8_t loop_start, uint8_t loop_end, uint8_t request,
                   bool truncate) {
    if (point_count > envelope_max_points) point_count = envelope_max_points;
    int i = envelope.point;
    if (i < point_count) {
        // A point counts as reached once the tick is at or past it. Points
        // are meant to rise in x; with one set at or before its predecessor
        // an exact match would never come and the slope would run on without
        // end, so such a point is simply taken on the next tick.
        if (envelope.tick >= points[i].x) {
            // The tick that reaches the loop end jumps back and already takes
            // the loop start's value, so the loop end's own value is never output.
            if ((type & envelope_loop) && i == loop_end && loop_start < point_count) {
                envelope.point = loop_start;
                envelope.tick = points[loop_start].x;
                i = envelope.point;
            }
            if (i == point_count - 1) {
                envelope.output = points[i].y;
                envelope.finished = 1;
                channel.update_flags |= request;
                return;
            }
            if ((type & envelope_sustain) && i == sustain && !channel.released) {
                // Holds here, tick and point unchanged, until key off.
                envelope.output = points[i].y;
                channel.update_flags |= request;
                return;
            }
            envelope.step = segment_step(points, i);
            envelope.value = points[i].y * 65536;
            envelope.point = i + 1;
        } else {
            envelope.value += envelope.step;
        }
    }
    envelope.output = truncate && envelope.point >= 1 && envelope.point < point_count
                          ? segment_output(envelope, points, envelope.point - 1, envelope.tick)
                          : envelope.value >> 16;
    ++envelope.tick;
    channel.update_flags |= request;
}

void set_envelope_position(EnvelopeState& envelope, const EnvelopePoint* points, int point_count, int32_t position,
                           bool truncate) {
    if (point_count > envelope_max_points) point_count = envelope_max_points;
    int i = 0;
    while (i < point_count - 1 && position > points[i + 1].x) ++i;
    if (point_count <= 0) return;
    if (i >= point_count - 1) {
        envelope.output = points[point_count - 1].y;
        envelope.finished = 1;
        return;
    }
    // A position before the segment's own start (only possible when the
    // first point is not at tick 0, or points do not rise) starts at the
    // segment's start, so the value never leaves the segment's range.
    if (position < points[i].x) position = points[i].x;
    envelope.finished = 0;
    envelope.tick = position;
    envelope.step = segment_step(points, i);
    envelope.point = i + 1;
    envelope.value = points[i].y * 65536 + (position - points[i].x) * envelope.step;
    envelope.output = truncate ? segment_output(envelope, points, i, position) : envelope.value >> 16;
}

namespace {

void release_held(EnvelopeState& envelope, const EnvelopePoint* points, int point_count, uint8_t type,
                  uint8_t sustain) {
    if (point_count > envelope_max_points) point_count = envelope_max_points;
    const int i = envelope.point;
    const bool held = (type & envelope_on) && (type & envelope_sustain) && !envelope.finished && i == sustain &&
                      i < point_count - 1 && envelope.tick == points[i].x;
    if (!held) return;
    envelope.step = segment_step(points, i);
    envelope.value = points[i].y * 65536;
    envelope.point = i + 1;
    ++envelope.tick;
}

}  // namespace

void release_sustain(ChannelState& channel, const XmInstrument& instrument) {
    release_held(channel.volume_envelope, instrument.volume_envelope, instrument.volume_points, instrument.volume_type,
                 instrument.volume_sustain);
    release_held(channel.panning_envelope, instrument.panning_envelope, instrument.panning_points,
                 instrument.panning_type, instrument.panning_sustain);
}

void step_envelopes(ChannelState& channel, const XmInstrument& instrument, bool tracker) {
    if ((instrument.volume_type & envelope_on) && !channel.volume_envelope.finished)
        envelope_step(channel, channel.volume_envelope, instrument.volume_envelope, instrument.volume_points,
                      instrument.volume_type, instrument.volume_sustain, instrument.volume_loop_start,
                      instrument.volume_loop_end, update_volume, false);
    if ((instrument.panning_type & envelope_on) && !channel.panning_envelope.finished)
        envelope_step(channel, channel.panning_envelope, instrument.panning_envelope, instrument.panning_points,
                      instrument.panning_type, instrument.panning_sustain, instrument.panning_loop_start,
                      instrument.panning_loop_end, update_panning, tracker);
}

}  // namespace nolv::xm::detail
