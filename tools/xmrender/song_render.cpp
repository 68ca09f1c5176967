/*
 * Pulls blocks of PCM from a player made for this one render and hands each to the callbacks,
 * until the asked length is done, the player has no more frames or the frames callback refuses a
 * block.
 */
#include "tools/xmrender/song_render.h"

#include <algorithm>
#include <vector>

RenderEnd render_song(const nolv::xm::Song& song, const RenderLimits& limits, const RenderCallbacks& callbacks) {
    nolv::xm::Player player(song, limits.rate, limits.profile);
    player.set_interpolation(limits.interpolation);
    if (limits.start_order != 0) player.start_at_order(limits.start_order);
    const bool until_repeat = limits.frames < 0;
    player.set_repeat(until_repeat ? limits.loops : -1);
    if (callbacks.row_start)
        player.on_row_start([&](int order, int row, std::int64_t) { callbacks.row_start(order, row); });
    constexpr int block = 4096;
    std::vector<std::int16_t> pcm(2 * block);
    std::int64_t done = 0;
    while (until_repeat || done < limits.frames) {
        // The last block of a fixed length is cut to fit: 10000 frames are asked for as 4096, 4096
        // and 1808.
        const int wanted = until_repeat ? block : static_cast<int>(std::min<std::int64_t>(block, limits.frames - done));
        const int n = player.render(pcm.data(), wanted);
        if (n <= 0) break;
        // A refused block is neither counted nor reported to progress.
        if (callbacks.frames && !callbacks.frames(pcm.data(), n)) return RenderEnd::write_failed;
        done += n;
        if (callbacks.progress) callbacks.progress(done);
    }
    if (!until_repeat) return RenderEnd::length_reached;
    const nolv::xm::Position at = player.position();
    if (at.loop_order >= 0 && callbacks.repeats) callbacks.repeats(at.loop_order);
    return at.ended == NOLV_XM_ENDED_LIMIT ? RenderEnd::cap_reached : RenderEnd::song_repeats;
}
