// Volume effects: slides, set volume, tremolo, tremor, global volume,
// retriggers and note cut.
#include "music/effects_handlers.h"
#include "music/effects_modulation.h"
#include "music/player.h"

namespace nolv::xm::detail {

namespace {

int32_t limit_volume(int32_t volume) { return volume < 0 ? 0 : (volume > 64 ? 64 : volume); }

// Multi-retrig volume change by mode 1..15.
int32_t retrig_volume(uint8_t mode, int32_t volume) {
    switch (mode) {
    case 1: return volume - 1;
    case 2: return volume - 2;
    case 3: return volume - 4;
    case 4: return volume - 8;
    case 5: return volume - 16;
    case 6: return 2 * volume / 3;
    case 7: return volume >> 1;
    case 9: return volume + 1;
    case 10: return volume + 2;
    case 11: return volume + 4;
    case 12: return volume + 8;
    case 13: return volume + 16;
    case 14: return 3 * volume / 2;
    case 15: return 2 * volume;
    default: return volume;  // 8: unchanged
    }
}

}  // namespace

void volume_slide(ChannelState& channel) {
    const uint8_t m = channel.volume_slide_memory;
    // Up wins when both nibbles are set.
    if (m >> 4)
        channel.volume = limit_volume(channel.volume + (m >> 4));
    else if (m & 0x0f)
        channel.volume = limit_volume(channel.volume - (m & 0x0f));
    channel.update_flags |= update_volume;
}

void first_volume_slide(EffectContext& c) {
    if (c.parameter != 0) c.channel.volume_slide_memory = c.parameter;
}

void first_set_volume(EffectContext& c) {
    c.channel.volume = c.parameter > 64 ? 64 : c.parameter;
    c.channel.update_flags |= update_volume;
}

// The first tick takes the parameters and plays the base volume; the
// tracker's first tick plays the tremolo at its position, which moves on
// the later ticks only (as the vibrato does).
void first_tremolo(EffectContext& c) {
    if (c.x != 0) c.channel.tremolo_speed = c.x;
    if (c.y != 0) c.channel.tremolo_depth = c.y;
    if (c.player.tracker()) tremolo_offset(c.channel);
}

void first_global_volume(EffectContext& c) {
    c.player.global_volume = c.parameter > 64 ? 64 : c.parameter;
    c.channel.update_flags |= update_volume;
}

void first_global_slide(EffectContext& c) {
    if (c.parameter != 0) c.player.global_slide_memory = c.parameter;
}

void first_multi_retrig(EffectContext& c) {
    if (c.parameter == 0) return;
    c.channel.retrig_interval = c.y;
    c.channel.retrig_mode = c.x;
}

void first_tremor(EffectContext& c) {
    // The tracker's T00 with nothing to remember is T00 itself: one tick
    // on, one off.
    if (c.parameter != 0 || (c.player.tracker() && c.channel.tremor_on == 0)) {
        c.channel.tremor_on = c.x + 1;
        c.channel.tremor_off = c.y + 1;
    }
    // The tracker's tremor runs on the later ticks only.
    if (!c.player.tracker()) tremor(c.channel);
}

void first_fine_volume_up(EffectContext& c) {
    if (c.y != 0) c.channel.fine_volume_memory = c.y;
    c.channel.volume = limit_volume(c.channel.volume + c.channel.fine_volume_memory);
    c.channel.update_flags |= update_volume;
}

void first_fine_volume_down(EffectContext& c) {
    // The tracker keeps separate memories for EAy and EBy.
    uint8_t& memory = c.player.tracker() ? c.channel.fine_volume_down_memory : c.channel.fine_volume_memory;
    if (c.y != 0) memory = c.y;
    c.channel.volume = limit_volume(c.channel.volume - memory);
    c.channel.update_flags |= update_volume;
}

void later_volume_slide(EffectContext& c) { volume_slide(c.channel); }

void later_tremolo(EffectContext& c) { tremolo(c.channel); }

// No request: the voices take the new global volume at their next volume
// update, so a slide on a quiet channel reaches the others only when they
// next change volume.
void later_global_slide(EffectContext& c) {
    const uint8_t m = c.player.global_slide_memory;
    if (m >> 4) {
        c.player.global_volume += m >> 4;
        if (c.player.global_volume > 64) c.player.global_volume = 64;
    } else if (m & 0x0f) {
        c.player.global_volume -= m & 0x0f;
        if (c.player.global_volume < 0) c.player.global_volume = 0;
    }
}

void later_multi_retrig(EffectContext& c) {
    ChannelState& channel = c.channel;
    if (channel.retrig_interval == 0 || c.player.tick % channel.retrig_interval != 0) return;
    if (channel.retrig_mode != 0) {
        // Limited to 64 first and then to 0.
        int32_t v = retrig_volume(channel.retrig_mode, channel.volume);
        if (v > 64) v = 64;
        if (v < 0) v = 0;
        channel.volume = v;
        channel.update_flags |= update_volume;
    }
    channel.update_flags |= update_trigger;
}

void later_tremor(EffectContext& c) {
    if (c.player.tracker())
        tracker_tremor(c.channel);
    else
        tremor(c.channel);
}

void later_retrigger(EffectContext& c) {
    if (c.y != 0 && c.player.tick % c.y == 0)
        c.channel.update_flags |= update_trigger | update_frequency | update_volume;
}

// The tracker's EC0 cuts on the first tick.
void first_note_cut(EffectContext& c) {
    if (!c.player.tracker() || c.y != 0) return;
    c.channel.volume = 0;
    c.channel.update_flags |= update_volume;
}

// The tracker's E90 on a row without a note retriggers on the first tick.
void first_retrigger(EffectContext& c) {
    if (!c.player.tracker() || c.cell.note != 0 || c.y != 0) return;
    c.channel.update_flags |= update_trigger | update_frequency | update_volume;
}

// ECy with y at or beyond the row's last tick never cuts; EC0 does nothing
// in the show profile, as the first tick does not run later-tick effects.
void later_note_cut(EffectContext& c) {
    if (c.player.tick != c.y) return;
    c.channel.volume = 0;
    c.channel.update_flags |= update_volume;
}

}  // namespace nolv::xm::detail
