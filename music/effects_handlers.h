// The effect handlers behind the two dispatch tables, grouped by what they
// change: volume, pitch, panning, and the song's flow and notes.
#pragma once

#include "music/effects.h"

namespace nolv::xm::detail {

// Volume.
void first_volume_slide(EffectContext& c);      // A
void first_set_volume(EffectContext& c);        // C
void first_tremolo(EffectContext& c);           // 7
void first_global_volume(EffectContext& c);     // G
void first_global_slide(EffectContext& c);      // H
void first_multi_retrig(EffectContext& c);      // R
void first_tremor(EffectContext& c);            // T
void first_fine_volume_up(EffectContext& c);    // EA
void first_fine_volume_down(EffectContext& c);  // EB
void later_volume_slide(EffectContext& c);      // A
void later_tremolo(EffectContext& c);           // 7
void later_global_slide(EffectContext& c);      // H
void later_multi_retrig(EffectContext& c);      // R
void later_tremor(EffectContext& c);            // T
void later_retrigger(EffectContext& c);         // E9
void later_note_cut(EffectContext& c);          // EC
void first_note_cut(EffectContext& c);          // EC0 (tracker profile)
void first_retrigger(EffectContext& c);         // E9 (tracker profile)
void volume_slide(ChannelState& channel);       // shared by A, 5 and 6

// Pitch.
void first_porta_up(EffectContext& c);          // 1
void first_porta_down(EffectContext& c);        // 2
void first_tone_porta(EffectContext& c);        // 3
void first_vibrato(EffectContext& c);           // 4
void first_tone_porta_slide(EffectContext& c);  // 5
void first_vibrato_slide(EffectContext& c);     // 6
void first_extra_fine_porta(EffectContext& c);  // X
void first_fine_porta_up(EffectContext& c);     // E1
void first_fine_porta_down(EffectContext& c);   // E2
void first_vibrato_waveform(EffectContext& c);  // E4
void first_set_finetune(EffectContext& c);      // E5
void first_tremolo_waveform(EffectContext& c);  // E7
void later_arpeggio(EffectContext& c);          // 0
void later_porta_up(EffectContext& c);          // 1
void later_porta_down(EffectContext& c);        // 2
void later_tone_porta(EffectContext& c);        // 3
void later_vibrato(EffectContext& c);           // 4
void later_tone_porta_slide(EffectContext& c);  // 5
void later_vibrato_slide(EffectContext& c);     // 6

// Panning.
void first_set_panning(EffectContext& c);     // 8
void first_panning_slide(EffectContext& c);   // P
void first_coarse_panning(EffectContext& c);  // E8
void later_panning_slide(EffectContext& c);   // P

// Song flow and notes.
void first_sample_offset(EffectContext& c);      // 9
void first_position_jump(EffectContext& c);      // B
void first_pattern_break(EffectContext& c);      // D
void first_speed_tempo(EffectContext& c);        // F
void first_envelope_position(EffectContext& c);  // L
void first_pattern_loop(EffectContext& c);       // E6
void first_note_delay(EffectContext& c);         // ED
void first_pattern_delay(EffectContext& c);      // EE
void later_note_delay(EffectContext& c);         // ED

// Effect E: dispatch on the high nibble of the parameter.
void first_extended(EffectContext& c);
void later_extended(EffectContext& c);

}  // namespace nolv::xm::detail
