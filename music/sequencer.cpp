// The pattern sequencer: tick counting, row advance and the first tick of
// every row (notes, instruments, volume column, first-tick effects).
#include "music/sequencer.h"

#include "music/effects.h"
#include "music/effects_modulation.h"
#include "music/envelopes.h"
#include "music/mixer.h"
#include "music/player.h"

namespace nolv::xm::detail {

namespace {

// A default tempo below 32 BPM (0 in particular, which would give no tick
// length at all) starts at 32, the lowest tempo an Fxx can set.
constexpr int32_t lowest_start_bpm = 32;

// An instrument index beyond every song's instruments: the empty one.
constexpr uint8_t no_instrument = 0xff;

int32_t playable_length(const XmSong& song) { return song.song_length > 256 ? 256 : song.song_length; }

int32_t pattern_rows(const XmSong& song, int32_t order) {
    if (order < 0 || order > 255 || song.patterns == nullptr) return 0;
    const int pattern_number = song.order_table[order];
    return pattern_number < song.pattern_count ? song.patterns[pattern_number].rows : 0;
}

// The tracker plays no real note above A#9 (note plus the sample's relative
// note): such a note neither starts nor changes the pitch, while the cell's
// instrument and volume still act.
constexpr int tracker_top_note = 118;

bool is_note(uint8_t note) {
    // 98..254 never occur in a loaded song (97 is stored as key off); they
    // are no note, so they neither start a sample nor index the keymap.
    return note >= 1 && note <= note_last;
}

// The finetune a row's note plays with: the sample's, or in the tracker
// profile the one an E5y on the same row sets, (y - 8) * 16.
int32_t note_finetune(const XmPlayer& player, const XmCell& cell, const ChannelSelection& selection) {
    const bool set_finetune = cell.effect == 0x0E && (cell.parameter >> 4) == 0x5;
    if (player.tracker() && set_finetune) return ((cell.parameter & 0x0F) - 8) * 16;
    return player.finetune(selection.sample_index);
}

// The tracker plays an instrument number without a note as a reset of the
// note playing (its sample's volume and panning, its envelopes) and keeps
// the number for the channel's next note; on a channel without a sample of
// its own yet, the number takes effect at once.
void take_instrument(XmPlayer& player, ChannelState& channel, const XmCell& cell) {
    const bool has_sample = select_instrument(player.song(), channel).sample != &empty_sample;
    if (player.tracker() && !is_note(cell.note) && has_sample) {
        channel.next_note_instrument = cell.instrument;
        return;
    }
    channel.instrument_index = cell.instrument - 1;
    channel.next_note_instrument = 0;
    channel.envelopes_wait_for_note = player.tracker() && !is_note(cell.note);
}

void first_tick_channel(XmPlayer& player, ChannelState& channel, const XmCell& cell, bool& jumped,
                        int32_t& loop_target) {
    const XmSong& song = player.song();
    // The tracker also takes a tone portamento in the volume column (0xFy)
    // as a porta row: the note beside it becomes the target and does not
    // restart the sample.
    const bool porta_row = cell.effect == 3 || cell.effect == 5 || (player.tracker() && (cell.volume >> 4) == 0xF);
    const bool keyed_off_before = channel.keyed_off;
    if (cell.instrument != 0 && !porta_row) take_instrument(player, channel, cell);
    if (player.tracker() && is_note(cell.note) && !porta_row && channel.next_note_instrument != 0) {
        const bool other_instrument = channel.instrument_index != channel.next_note_instrument - 1;
        channel.instrument_index = channel.next_note_instrument - 1;
        channel.next_note_instrument = 0;
        channel.envelopes_wait_for_note = cell.instrument == 0 && other_instrument;
    }
    if (is_note(cell.note) && !porta_row) channel.note_index = cell.note - 1;
    const ChannelSelection selection = select_instrument(song, channel);
    const XmInstrument& instrument = *selection.instrument;
    const XmSample& sample = *selection.sample;

    const int32_t row_start_volume = channel.volume;
    const int32_t row_start_period = channel.period;
    const int32_t row_start_panning = channel.panning;

    // The last tremolo offset stays in the volume when the tremolo ends; the
    // tracker's volume returns to where the tremolo found it.
    if (!player.tracker() && channel.last_effect == 7 && cell.effect != 7) channel.volume += channel.volume_offset;
    // The tracker keeps a note silenced by a tremor's off phase silent until
    // a volume is set.
    const bool tremor_silenced = player.tracker() && channel.last_effect == 29 && !channel.tremor_phase_on;
    channel.last_effect = cell.effect;
    channel.volume_offset = 0;
    channel.update_flags = 0;

    if (is_note(cell.note) && !(player.tracker() && sample.relative_note + cell.note - 1 > tracker_top_note)) {
        // The tracker plays a note that the relative note takes below C-0 as
        // C-0 (as libopenmpt does; libxmp plays nothing), not at a wrapped pitch.
        const int32_t real_note = sample.relative_note + cell.note - 1;
        channel.real_note = static_cast<uint8_t>(player.tracker() && real_note < 0 ? 0 : real_note);
        // The tracker's porta row keeps the finetune of the note playing.
        const bool keep_finetune = player.tracker() && porta_row;
        const int32_t finetune = keep_finetune ? channel.finetune : note_finetune(player, cell, selection);
        channel.finetune = static_cast<int8_t>(finetune);
        channel.note_period = player.tracker() && !(song.flags & linear_frequencies)
                                  ? tracker_amiga_period(channel.real_note, finetune)
                                  : note_period_for(song, channel.real_note, finetune);
        if (!porta_row) channel.period = channel.note_period;
        // The tracker's vibrato, tremolo and auto-vibrato start again with
        // every note.
        if (player.tracker() && !porta_row) {
            restart_modulation(channel);
            channel.autovibrato_ticks = channel.autovibrato_position = 0;
        }
        // Also on porta rows; the tone portamento clears it again.
        channel.update_flags = update_trigger;
    }
    channel.period_offset = 0;
    channel.update_flags |= update_frequency | update_volume;

    // On porta rows too: volume and envelopes restart from the current sample.
    if (cell.instrument != 0) {
        reset_note_defaults(channel, sample);
        // The tracker's tremor starts its phases again with the instrument.
        if (player.tracker()) channel.tremor_phase_on = channel.tremor_ticks_left = 0;
    } else if (channel.envelopes_wait_for_note && is_note(cell.note) && !porta_row) {
        restart_envelopes(channel);
        channel.envelopes_wait_for_note = 0;
    }
    // The tracker's Kxx keys off on tick xx (a later tick unless xx is 0),
    // and a key off beside an instrument number keeps the volume that the
    // instrument has just set, unless the note was keyed off already: that
    // one stays silent. It keys off before the volume column acts, so a
    // volume beside the key off is heard.
    const bool key_off_now = cell.effect == 20 && (!player.tracker() || cell.parameter == 0);
    const bool key_off = cell.note == note_key_off || key_off_now;
    if (player.tracker() && key_off) tracker_key_off(channel, instrument, cell.instrument != 0 && !keyed_off_before);
    if (cell.volume != 0) apply_volume_column(channel, cell.volume, player.profile());
    if (key_off && !player.tracker()) channel.released = 1;

    step_envelopes(channel, instrument, player.tracker());
    // Without a volume envelope a key off silences the note at once.
    if (!player.tracker() && !(instrument.volume_type & envelope_on) && channel.released)
        channel.volume_envelope.output = 0;
    fade_released(channel, instrument, player.tracker());

    const bool volume_set = cell.instrument != 0 || (cell.volume >= 0x10 && cell.volume <= 0x50) || cell.effect == 0x0C;
    if (tremor_silenced && !volume_set) channel.volume_offset = -channel.volume;

    EffectContext context{player,
                          song,
                          channel,
                          cell,
                          instrument,
                          sample,
                          selection.sample_index,
                          cell.parameter,
                          static_cast<uint8_t>(cell.parameter >> 4),
                          static_cast<uint8_t>(cell.parameter & 0x0f),
                          jumped,
                          loop_target,
                          row_start_volume,
                          row_start_period,
                          row_start_panning};
    run_first_tick_effect(context);
    if (player.tracker())
        tracker_auto_vibrato(channel, instrument, song.flags & linear_frequencies);
    else
        auto_vibrato(channel, instrument);
    update_voice(player.mixer, channel, sample, song.flags & linear_frequencies, player.global_volume);
}

// The tracker's EDy with y above 0 delays the whole cell: its note,
// instrument number, volume and key off act on tick y as on a first tick,
// and never when y is past the row's end. Until then the note playing goes
// on as beside an empty cell.
bool delays_cell(const XmPlayer& player, const XmCell& cell) {
    return player.tracker() && cell.effect == 0x0E && (cell.parameter >> 4) == 0xD && (cell.parameter & 0x0F) != 0;
}

// At the row boundary: the position fixed by the previous row takes over.
void enter_next_row(XmPlayer& player) {
    if (player.next_order >= 0) player.order = player.next_order;
    if (player.next_row >= 0) player.row = player.next_row;
    // A break to a row the target pattern does not have starts that pattern
    // at its first row.
    if (player.row >= pattern_rows(player.song(), player.order)) player.row = 0;
}

// After the first tick: the position that follows, unless the row set one.
void plan_following_row(XmPlayer& player) {
    if (player.next_row != -1) return;
    const XmSong& song = player.song();
    player.next_row = player.row + 1;
    if (player.next_row >= pattern_rows(song, player.order)) {
        player.next_order = player.order + 1 >= playable_length(song) ? restart_order(song) : player.order + 1;
        player.next_row = 0;
    }
}

// The row that follows, as the tracker works it out: a pattern loop goes
// to its loop row (loop_target, -1 for none); the pattern's end, a Bxx or a
// Dxx goes to the next order position at the break row, which then returns
// to 0. A loop's row (and an E60's) thus stays the break row until its
// pattern ends, and the next pattern starts at that row too.
void plan_tracker_row(XmPlayer& player, int32_t loop_target) {
    const XmSong& song = player.song();
    const bool position_jump = player.next_order >= 0;  // a Bxx or Dxx in this row
    const int32_t row = loop_target >= 0 ? loop_target : player.row + 1;
    if (row < pattern_rows(song, player.order) && !position_jump) {
        player.next_row = row;
        return;
    }
    player.next_row = player.break_row;
    player.break_row = 0;
    if (!position_jump)
        player.next_order = player.order + 1 >= playable_length(song) ? restart_order(song) : player.order + 1;
}

}  // namespace

void global_volume_reaches_all(XmPlayer& player) {
    // The tracker works out every channel's volume after all channels'
    // effects, so a Gxx or Hxy reaches the channels left of it in the same
    // tick, and the ones without a volume change of their own as well.
    if (!player.tracker()) return;
    const XmSong& song = player.song();
    for (int i = 0; i < played_channels(song); ++i) {
        ChannelState& channel = player.channels[i];
        channel.update_flags = update_volume;
        update_voice(player.mixer, channel, empty_sample, song.flags & linear_frequencies, player.global_volume);
    }
}

bool start_delayed_cell(XmPlayer& player, ChannelState& channel, const XmCell& cell) {
    if (!delays_cell(player, cell) || player.tick != (cell.parameter & 0x0F)) return false;
    bool jumped = false;
    int32_t loop_target = -1;
    first_tick_channel(player, channel, XmCell{cell.note, cell.instrument, cell.volume, 0, 0}, jumped, loop_target);
    channel.last_effect = cell.effect;
    // A delayed note starts the tremor's phases again, with an instrument
    // number or without one (an undelayed note without one does not).
    if (is_note(cell.note)) channel.tremor_phase_on = channel.tremor_ticks_left = 0;
    return true;
}

int32_t restart_order(const XmSong& song) {
    const int32_t restart = song.restart_position;
    return restart >= 0 && restart < playable_length(song) ? restart : 0;
}

void set_bpm(XmPlayer& player, int32_t bpm) {
    player.bpm = bpm;
    player.samples_per_tick = static_cast<int32_t>(1000.0 / (bpm * static_cast<double>(0.4f)) *
                                                   player.mixer.output_rate * static_cast<double>(0.001f));
}

void song_start_state(XmPlayer& player) {
    const XmSong& song = player.song();
    player.global_volume = song.initial_global_volume;
    player.global_slide_memory = 0;
    player.next_order = -1;
    player.next_row = -1;
    player.break_row = 0;
    player.speed = song.default_tempo;
    player.row = 0;
    player.order = 0;
    player.tick = 0;
    player.pattern_delay = 0;
    player.tick_samples_left = 0;
    set_bpm(player, song.default_bpm < lowest_start_bpm ? lowest_start_bpm : song.default_bpm);
    const int channels = played_channels(song);
    for (int i = 0; i < channels; ++i) {
        player.channels[i] = ChannelState{};
        player.channels[i].voice = &player.mixer.voices[i];
        // The tracker's channels start without an instrument: a note before
        // the first instrument number plays nothing, and an instrument
        // number alone after it starts nothing either.
        if (player.tracker()) player.channels[i].instrument_index = no_instrument;
    }
}

const XmCell* played_cells(const XmPlayer& player) {
    const XmCell* cells = row_cells(player.song(), player.order, player.row);
    return cells == nullptr && player.tracker() && player.song().channel_count > 0 ? empty_row : cells;
}

void process_row(XmPlayer& player) {
    player.next_order = -1;
    player.next_row = -1;
    const XmCell* cells = played_cells(player);
    if (cells == nullptr) return;
    bool jumped = false;
    int32_t loop_target = -1;
    const int channels = played_channels(player.song());
    const int32_t global_volume = player.global_volume;
    for (int i = 0; i < channels; ++i) {
        const XmCell& cell = cells[i];
        const XmCell effect_only{0, 0, 0, cell.effect, cell.parameter};
        first_tick_channel(player, player.channels[i], delays_cell(player, cell) ? effect_only : cell, jumped,
                           loop_target);
    }
    if (player.global_volume != global_volume) global_volume_reaches_all(player);
    if (player.tracker()) {
        plan_tracker_row(player, loop_target);
        return;
    }
    // A pattern loop continues at its loop row unless a break or jump set
    // the following row.
    if (loop_target >= 0 && player.next_row < 0) player.next_row = loop_target;
}

void song_tick(XmPlayer& player) {
    if (player.tick != 0) {
        process_tick(player);
    } else {
        enter_next_row(player);
        process_row(player);
        plan_following_row(player);
    }
    ++player.tick;
    if (player.tick >= player.speed + player.pattern_delay) {
        player.pattern_delay = 0;
        player.tick = 0;
    }
}

}  // namespace nolv::xm::detail
