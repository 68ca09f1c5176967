// The two dispatch tables by effect number, and the extended (Exy) tables
// by the parameter's high nibble. Empty entries are effects without an
// action on that tick or effects the player does not support.
#include "music/effects_handlers.h"
#include "music/channel.h"

namespace nolv::xm::detail {

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace {

constexpr int extended_count = 16;

const EffectHandler first_tick_extended[extended_count] = {
    nullptr,                 // E0 (filter): not supported
    first_fine_porta_up,     // E1
    first_fine_porta_down,   // E2
    nullptr,                 // E3 (glissando): not supported
    first_vibrato_waveform,  // E4
    first_set_finetune,      // E5
    first_pattern_loop,      // E6
    first_tremolo_waveform,  // E7
    first_coarse_panning,    // E8
    first_retrigger,         // E9: later ticks only, but see the tracker profile
    first_fine_volume_up,    // EA
    first_fine_volume_down,  // EB
    first_note_cut,          // EC: later ticks only, but EC0 in the tracker profile
    first_note_delay,        // ED
    first_pattern_delay,     // EE
    nullptr,                 // EF: not supported
};

const EffectHandler later_tick_extended[extended_count] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    later_retrigger,   // E9
    nullptr, nullptr,
    later_note_cut,    // EC
    later_note_delay,  // ED
    nullptr, nullptr,
};

}  // namespace

void first_extended(EffectContext& c)
{
    if (EffectHandler handler = first_tick_extended[c.x]) handler(c);
}

void later_extended(EffectContext& c)
{
    if (EffectHandler handler = later_tick_extended[c.x]) handler(c);
}

const EffectHandler first_tick_effects[effect_count] = {
    nullptr,                  // 0 arpeggio: the first tick plays the base note
    first_porta_up,           // 1
    first_porta_down,         // 2
    first_tone_porta,         // 3
    first_vibrato,            // 4
    first_tone_porta_slide,   // 5
    first_vibrato_slide,      // 6
    first_tremolo,            // 7
    first_set_panning,        // 8
    first_sample_offset,      // 9
    first_volume_slide,       // A
    first_position_jump,      // B
    first_set_volume,         // C
    first_pattern_break,      // D
    first_extended,           // E
    first_speed_tempo,        // F
    first_global_volume,      // G
    first_global_slide,       // H
    nullptr, nullptr,         // I, J
    nullptr,                  // K: key off is handled with the note
    first_envelope_position,  // L
    nullptr, nullptr, nullptr,
    first_panning_slide,      // P
    nullptr,
    first_multi_retrig,       // R
    nullptr,
    first_tremor,             // T
    nullptr, nullptr, nullptr,
    first_extra_fine_porta,   // X
    nullptr, nullptr,
};

const EffectHandler later_tick_effects[effect_count] = {
    later_arpeggio,          // 0
    later_porta_up,          // 1
    later_porta_down,        // 2
    later_tone_porta,        // 3
    later_vibrato,           // 4
    later_tone_porta_slide,  // 5
    later_vibrato_slide,     // 6
    later_tremolo,           // 7
    nullptr, nullptr,        // 8, 9
    later_volume_slide,      // A
    nullptr, nullptr, nullptr,  // B, C, D
    later_extended,          // E
    nullptr, nullptr,        // F, G
    later_global_slide,      // H
    nullptr, nullptr,        // I, J
    nullptr,                 // K: the tracker profile keys off at the tick it names (process_tick)
    nullptr, nullptr, nullptr, nullptr,  // L..O
    later_panning_slide,     // P
    nullptr,
    later_multi_retrig,      // R
    nullptr,
    later_tremor,            // T
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // U..Z
};

void run_first_tick_effect(EffectContext& context)
{
    const uint8_t effect = context.cell.effect;
    if (effect < effect_count && first_tick_effects[effect]) first_tick_effects[effect](context);
}

void run_later_tick_effect(EffectContext& context)
{
    const uint8_t effect = context.cell.effect;
    if (effect < effect_count && later_tick_effects[effect]) later_tick_effects[effect](context);
}
// clang-format on

}  // namespace nolv::xm::detail
