// Effects on the song's flow and on note starts: sample offset, jumps,
// breaks, speed and tempo, pattern loop and delay, note delay, envelope position.
#include "music/effects_handlers.h"
#include "music/envelopes.h"
#include "music/mixer.h"
#include "music/player.h"
#include "music/sequencer.h"

namespace nolv::xm::detail {

namespace {

// Order positions that can be played: the order table holds 256.
int32_t playable_length(const XmSong& song) { return song.song_length > 256 ? 256 : song.song_length; }

}  // namespace

// The offset goes to the channel's voice and is used at its next trigger,
// also when this row has no note: the next note then starts there.
void first_sample_offset(EffectContext& c) {
    ChannelState& channel = c.channel;
    // The tracker ignores a 9xx beside a tone portamento in the volume
    // column, its memory too.
    if (c.player.tracker() && (c.cell.volume >> 4) == 0xF) return;
    if (c.parameter != 0) channel.offset_memory = c.parameter;
    const uint32_t offset = static_cast<uint32_t>(channel.offset_memory) * 256;
    if (c.player.tracker()) {
        // The tracker offsets only the note of this row, and a note started
        // past the sample's end is silent.
        if (!(channel.update_flags & update_trigger)) return;
        if (offset < c.sample.length)
            channel.voice->start_offset = offset;
        else
            channel.update_flags |= update_silent_start;
        return;
    }
    if (offset < c.sample.loop_end()) {
        channel.voice->start_offset = offset;
    } else {
        channel.update_flags &= ~update_trigger;
        channel.update_flags |= update_restart;
    }
}

void first_position_jump(EffectContext& c) {
    c.player.next_row = 0;
    c.player.next_order = c.parameter >= playable_length(c.song) ? 0 : c.parameter;
    c.jumped = true;
    if (c.player.tracker()) {
        // The tracker goes to the restart position from past the end.
        c.player.break_row = 0;
        if (c.parameter >= playable_length(c.song)) c.player.next_order = restart_order(c.song);
    }
}

// Decimal row number; a Bxx to the left keeps its order, so B and D combine
// by their order in the row. A break on the last order position goes to
// position 0, not to the restart position.
void first_pattern_break(EffectContext& c) {
    const int32_t row = c.x * 10 + c.y;
    c.player.next_row = row > 63 ? 0 : row;
    if (!c.jumped) c.player.next_order = c.player.order + 1;
    if (c.player.next_order >= playable_length(c.song)) {
        // The tracker goes on at the restart position after the last order.
        c.player.next_order = c.player.tracker() ? restart_order(c.song) : 0;
    }
    if (c.player.tracker()) c.player.break_row = c.player.next_row;
}

// Below 32 the parameter is the speed, 0 included: at speed 0 every tick is
// a row. The tracker ignores F00 and keeps its speed.
void first_speed_tempo(EffectContext& c) {
    if (c.parameter == 0 && c.player.tracker()) return;
    if (c.parameter < 32)
        c.player.speed = c.parameter;
    else
        set_bpm(c.player, c.parameter);
}

// Only the volume envelope moves.
void first_envelope_position(EffectContext& c) {
    const XmInstrument& instrument = c.instrument;
    if (!(instrument.volume_type & envelope_on)) return;
    set_envelope_position(c.channel.volume_envelope, instrument.volume_envelope, instrument.volume_points, c.parameter,
                          false);
    // The tracker moves the panning envelope too, but only when the volume
    // envelope (not the panning one) has its sustain bit set.
    if (c.player.tracker() && (instrument.volume_type & envelope_sustain) && (instrument.panning_type & envelope_on)) {
        set_envelope_position(c.channel.panning_envelope, instrument.panning_envelope, instrument.panning_points,
                              c.parameter, true);
        c.channel.update_flags |= update_panning;
    }
}

// E60 marks the loop row; E6y repeats the section y times. The repeat is
// noted for the end of the row (process_row) rather than made by moving the
// current row back, so the later ticks of this row still read this row's
// cells. It takes effect only when no break or jump in the row set the
// following row, and of two loops in one row the later one counts.
void first_pattern_loop(EffectContext& c) {
    ChannelState& channel = c.channel;
    if (c.y == 0) {
        channel.loop_row = c.player.row;
        // The tracker's E60 also makes its row the one the next pattern
        // starts at, as a loop's repeat does (libxmp plays it so).
        if (c.player.tracker()) c.player.break_row = c.player.row;
        return;
    }
    channel.loop_count = channel.loop_count == 0 ? c.y : channel.loop_count - 1;
    if (channel.loop_count != 0) {
        c.loop_target = channel.loop_row;
        // The tracker keeps the loop row as the row the next pattern starts at.
        if (c.player.tracker()) c.player.break_row = channel.loop_row;
    }
}

// The row's changes are taken back; the note starts on tick y. With y = 0,
// or y at or beyond the row's last tick, it does not start in this row.
void first_note_delay(EffectContext& c) {
    // The tracker's ED0 is no delay: the row plays as it stands; its EDy
    // above 0 left the cell for tick y (the sequencer's delays_cell).
    if (c.player.tracker()) return;
    ChannelState& channel = c.channel;
    channel.volume = c.row_start_volume;
    channel.period = c.row_start_period;
    channel.panning = c.row_start_panning;
    channel.update_flags &= ~(update_frequency | update_volume | update_panning | update_trigger);
}

void first_pattern_delay(EffectContext& c) { c.player.pattern_delay = c.y * c.player.speed; }

// On tick y the note starts; on every other later tick the row's changes
// are held back from the voice (auto-vibrato asks for the frequency again).
// The tracker's sequencer starts the delayed cell itself.
void later_note_delay(EffectContext& c) {
    ChannelState& channel = c.channel;
    if (c.player.tracker()) return;
    if (c.player.tick != c.y) {
        channel.update_flags &= ~(update_frequency | update_volume | update_panning | update_trigger);
        return;
    }
    reset_note_defaults(channel, c.sample);
    channel.period = channel.note_period;
    channel.update_flags |= update_frequency;
    if (c.cell.volume != 0) apply_volume_column(channel, c.cell.volume, c.player.profile());
    channel.update_flags |= update_trigger;
}

}  // namespace nolv::xm::detail
