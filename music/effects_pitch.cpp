// Pitch effects: portamentos, tone portamento, vibrato, arpeggio, finetune.
#include "music/effects_handlers.h"
#include "music/effects_modulation.h"
#include "music/player.h"

namespace nolv::xm::detail {

namespace {

constexpr int32_t lowest_porta_period = 56;
// The tracker's arpeggio plays no note above C-8 (real note 96): a step
// that would go higher plays C-8 itself.
constexpr int32_t arpeggio_top_note = 96;

// The tracker picks the arpeggio's note from the ticks left in the row
// (each pattern-delay repeat of the row counts on its own, and its first
// tick is a later tick like the others): 0 for the base note, 1 for x, 2
// for y. With 1..15 ticks left that is x on the tick before the last, y on
// the one before that, and so on back; with 16 left the base note, with
// more than 16 always y (rows of speed 17 and above).
int tracker_arpeggio_step(const XmPlayer& player) {
    const int32_t speed = player.speed > 0 ? player.speed : 1;
    const int32_t left = speed - player.tick % speed;
    if (left > 16) return 2;
    return left == 16 ? 0 : left % 3;
}

void stop_note_start(ChannelState& channel) { channel.update_flags &= ~(update_trigger | update_frequency); }

}  // namespace

// The tracker's 1xx and 2xx share one memory: a 100 after a 2xx slides up
// by its xx.
void first_porta_up(EffectContext& c) {
    if (c.parameter == 0) return;
    c.channel.porta_up_memory = c.parameter;
    if (c.player.tracker()) c.channel.porta_down_memory = c.parameter;
}

void first_porta_down(EffectContext& c) {
    if (c.parameter == 0) return;
    c.channel.porta_down_memory = c.parameter;
    if (c.player.tracker()) c.channel.porta_up_memory = c.parameter;
}

// The row's note only set the target: the sample is not restarted.
void first_tone_porta(EffectContext& c) {
    if (c.parameter != 0) c.channel.porta_speed = c.parameter;
    c.channel.porta_target = c.channel.note_period;
    stop_note_start(c.channel);
}

// The offset at the current position; the position moves on later ticks only.
void first_vibrato(EffectContext& c) {
    if (c.x != 0) c.channel.vibrato_speed = c.x;
    if (c.y != 0) c.channel.vibrato_depth = c.y;
    vibrato(c.channel);
}

// 5xy keeps the tone-portamento speed; its parameter is the slide's.
void first_tone_porta_slide(EffectContext& c) {
    c.channel.porta_target = c.channel.note_period;
    if (c.parameter != 0) c.channel.volume_slide_memory = c.parameter;
    stop_note_start(c.channel);
}

void first_vibrato_slide(EffectContext& c) {
    if (c.parameter != 0) c.channel.volume_slide_memory = c.parameter;
    vibrato(c.channel);
}

// Extra fine slides move one period unit per step, not four.
void first_extra_fine_porta(EffectContext& c) {
    ChannelState& channel = c.channel;
    if (c.x == 1) {
        if (c.y != 0) channel.extra_fine_up_memory = c.y;
        channel.period -= channel.extra_fine_up_memory;
    } else if (c.x == 2) {
        if (c.y != 0) channel.extra_fine_down_memory = c.y;
        channel.period += channel.extra_fine_down_memory;
    }
}

void first_fine_porta_up(EffectContext& c) {
    if (c.y != 0) c.channel.fine_porta_up_memory = c.y;
    c.channel.period -= c.channel.fine_porta_up_memory * 4;
}

void first_fine_porta_down(EffectContext& c) {
    if (c.y != 0) c.channel.fine_porta_down_memory = c.y;
    c.channel.period += c.channel.fine_porta_down_memory * 4;
}

void first_vibrato_waveform(EffectContext& c) {
    c.channel.waveforms = static_cast<uint8_t>((c.channel.waveforms & 0xf0) | c.y);
}

// Retunes the sample for the rest of this playback: every later note on it
// keeps the new finetune. The nibble is taken as it is (0..15), a small
// upward tuning. The shared empty sample stays all zero.
// The tracker's E5y only tunes the note of its own row (the row handling
// applies it), and in steps of 16: y = 8 is no finetune.
void first_set_finetune(EffectContext& c) {
    if (c.player.tracker()) return;
    c.player.set_finetune(c.sample_index, static_cast<int8_t>(c.y));
}

void first_tremolo_waveform(EffectContext& c) {
    c.channel.waveforms = static_cast<uint8_t>((c.channel.waveforms & 0x0f) | (c.y << 4));
}

void later_arpeggio(EffectContext& c) {
    if (c.parameter == 0) return;
    ChannelState& channel = c.channel;
    const int step = c.player.tracker() ? tracker_arpeggio_step(c.player) : c.player.tick % 3;
    int32_t semitones = step == 0 ? 0 : (step == 1 ? c.x : c.y);
    // The tracker clamps a step past the top at C-8, even below the base
    // note when the sample's relative note has put it higher.
    if (c.player.tracker() && semitones != 0 && channel.real_note + semitones > arpeggio_top_note)
        semitones = arpeggio_top_note - channel.real_note;
    if (c.song.flags & linear_frequencies) {
        channel.period_offset = semitones * 64;
    } else {
        if (c.player.tracker()) {
            // The tracker's steps are its own table's periods, at the
            // finetune of the note playing.
            channel.period_offset = tracker_amiga_period(channel.real_note + semitones, channel.finetune) -
                                    tracker_amiga_period(channel.real_note, channel.finetune);
        } else {
            const int32_t finetune = c.player.finetune(c.sample_index);
            channel.period_offset =
                amiga_period(channel.real_note + semitones, finetune) - amiga_period(channel.real_note, finetune);
        }
    }
    channel.update_flags |= update_frequency;
}

void later_porta_up(EffectContext& c) {
    ChannelState& channel = c.channel;
    channel.period -= channel.porta_up_memory * 4;
    if (channel.period < lowest_porta_period) channel.period = lowest_porta_period;
    channel.period_offset = 0;
    channel.update_flags |= update_frequency;
}

// Unlike the slide up, the slide down has no limit.
void later_porta_down(EffectContext& c) {
    c.channel.period += c.channel.porta_down_memory * 4;
    c.channel.period_offset = 0;
    c.channel.update_flags |= update_frequency;
}

void later_tone_porta(EffectContext& c) {
    c.channel.period_offset = 0;
    tone_porta_step(c.channel);
}

void later_vibrato(EffectContext& c) {
    vibrato(c.channel);
    advance_vibrato_position(c.channel);
}

void later_tone_porta_slide(EffectContext& c) {
    c.channel.period_offset = 0;
    tone_porta_step(c.channel);
    volume_slide(c.channel);
}

void later_vibrato_slide(EffectContext& c) {
    vibrato(c.channel);
    advance_vibrato_position(c.channel);
    volume_slide(c.channel);
}

}  // namespace nolv::xm::detail
