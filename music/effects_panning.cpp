// Panning effects: set panning, coarse panning and the panning slide.
#include "music/effects_handlers.h"
#include "music/channel.h"

namespace nolv::xm::detail {

void first_set_panning(EffectContext& c) {
    c.channel.panning = c.parameter;
    c.channel.update_flags |= update_panning;
}

void first_panning_slide(EffectContext& c) {
    if (c.parameter == 0) return;
    c.channel.panning_slide_memory = c.parameter;
    c.channel.update_flags |= update_panning;
}

void first_coarse_panning(EffectContext& c) {
    c.channel.panning = c.y * 16;
    c.channel.update_flags |= update_panning;
}

// Right wins when both nibbles are set.
void later_panning_slide(EffectContext& c) {
    ChannelState& channel = c.channel;
    const uint8_t m = channel.panning_slide_memory;
    if (m >> 4) {
        channel.panning += m >> 4;
        if (channel.panning > 255) channel.panning = 255;
    } else if (m & 0x0f) {
        channel.panning -= m & 0x0f;
        if (channel.panning < 0) channel.panning = 0;
    }
    channel.update_flags |= update_panning;
}

}  // namespace nolv::xm::detail
