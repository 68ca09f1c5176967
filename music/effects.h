// Effect dispatch: one handler per effect number, one table for the first
// tick of a row and one for the later ticks.
#pragma once

#include <cstdint>

namespace nolv::xm::detail {

class XmPlayer;
struct XmSong;
struct XmCell;
struct XmInstrument;
struct XmSample;
struct ChannelState;

// Everything an effect handler may touch for one channel on one tick.
struct EffectContext {
    XmPlayer& player;
    const XmSong& song;
    ChannelState& channel;
    const XmCell& cell;
    const XmInstrument& instrument;
    const XmSample& sample;
    int32_t sample_index;  // the sample's place in the player's finetunes, -1 = empty
    uint8_t parameter;
    uint8_t x;             // high nibble of the parameter
    uint8_t y;             // low nibble
    bool& jumped;          // a Bxx was seen earlier in this row
    int32_t& loop_target;  // row an E6y repeats from, -1 = none (the last one in the row counts)
    // Volume, period and panning before this row's cell was handled (EDy).
    int32_t row_start_volume;
    int32_t row_start_period;
    int32_t row_start_panning;
};

using EffectHandler = void (*)(EffectContext& context);

constexpr int effect_count = 36;

// First-tick and later-tick handlers by effect number (0..35).
extern const EffectHandler first_tick_effects[effect_count];
extern const EffectHandler later_tick_effects[effect_count];

// Runs the cell's first-tick or later-tick effect.
void run_first_tick_effect(EffectContext& context);
void run_later_tick_effect(EffectContext& context);

// The later ticks of a row, all channels.
void process_tick(XmPlayer& player);

}  // namespace nolv::xm::detail
