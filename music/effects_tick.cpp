// process_tick: the later ticks of a row, for every channel.
#include "music/effects.h"
#include "music/effects_modulation.h"
#include "music/envelopes.h"
#include "music/channel.h"
#include "music/mixer.h"
#include "music/player.h"
#include "music/sequencer.h"

namespace nolv::xm::detail {

namespace {

// The tracker's volume-column vibrato, speed (0xAy) and depth (0xBy) alike,
// runs on every later tick with the depth its first tick left; beside effect
// 4 or 6 the effect runs it, so that the position moves once a tick.
void tracker_volume_column_vibrato(ChannelState& channel, uint8_t effect) {
    if (effect == 4 || effect == 6) return;
    vibrato(channel);
    advance_vibrato_position(channel);
}

// The volume column's action on every later tick; 0x8y, 0x9y, 0xAy and 0xCy
// act on the first tick only.
void volume_column_later_tick(ChannelState& channel, const XmCell& cell, bool tracker) {
    const uint8_t value = cell.volume;
    if (volume_column_slide(channel, value, tracker ? PlaybackProfile::tracker : PlaybackProfile::show)) return;
    const uint8_t kind = value >> 4;
    if (tracker && (kind == 0xA || kind == 0xB)) {
        tracker_volume_column_vibrato(channel, cell.effect);
        return;
    }
    const int nibble = value & 0x0f;
    switch (kind) {
    case 0xB:
        channel.vibrato_depth = nibble;
        vibrato(channel);
        advance_vibrato_position(channel);
        break;
    case 0xF: tone_porta_step(channel); break;
    default: break;
    }
}

void later_tick_channel(XmPlayer& player, ChannelState& channel, const XmCell& cell) {
    const XmSong& song = player.song();
    const ChannelSelection selection = select_instrument(song, channel);
    const XmInstrument& instrument = *selection.instrument;
    channel.volume_offset = 0;
    channel.period_offset = 0;
    channel.update_flags = 0;
    // The tracker's Kxx keys off before the envelopes move, as a key-off
    // note does on a first tick; beside an instrument number without a note
    // it keeps the volume, as a key-off note beside a number does.
    if (player.tracker() && cell.effect == 20 && cell.parameter == player.tick)
        tracker_key_off(channel, instrument, cell.instrument != 0 && cell.note == 0);
    step_envelopes(channel, instrument, player.tracker());
    fade_released(channel, instrument, player.tracker());
    volume_column_later_tick(channel, cell, player.tracker());
    bool jumped = false;
    int32_t loop_target = -1;
    EffectContext context{player,
                          song,
                          channel,
                          cell,
                          instrument,
                          *selection.sample,
                          selection.sample_index,
                          cell.parameter,
                          static_cast<uint8_t>(cell.parameter >> 4),
                          static_cast<uint8_t>(cell.parameter & 0x0f),
                          jumped,
                          loop_target,
                          channel.volume,
                          channel.period,
                          channel.panning};
    run_later_tick_effect(context);
    if (player.tracker())
        tracker_auto_vibrato(channel, instrument, song.flags & linear_frequencies);
    else
        auto_vibrato(channel, instrument);
    update_voice(player.mixer, channel, *selection.sample, song.flags & linear_frequencies, player.global_volume);
}

}  // namespace

void process_tick(XmPlayer& player) {
    const XmCell* cells = played_cells(player);
    if (cells == nullptr) return;
    const int channels = played_channels(player.song());
    const int32_t global_volume = player.global_volume;
    for (int i = 0; i < channels; ++i)
        if (!start_delayed_cell(player, player.channels[i], cells[i]))
            later_tick_channel(player, player.channels[i], cells[i]);
    if (player.global_volume != global_volume) global_volume_reaches_all(player);
}

}  // namespace nolv::xm::detail
