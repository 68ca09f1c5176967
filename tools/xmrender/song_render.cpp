#include "tools/xmrender/song_render.h"

#include "music/mixer.h"
#include "music/player.h"
#include "music/song_walk.h"
#include "music/xm_song.h"

#include <algorithm>
#include <vector>

using namespace nolv::xm::detail;

RenderEnd render_song(const XmSong& song, const RenderLimits& limits, const RenderCallbacks& callbacks) {
    XmPlayer player(song, limits.rate, limits.profile);
    player.order = limits.start_order;
    set_interpolation(player.mixer, limits.interpolation);
    const bool until_repeat = limits.frames < 0;
    // Until the song repeats, each pass may take at most 20 minutes.
    const std::int64_t pass_cap = std::int64_t{20} * 60 * limits.rate;
    std::int64_t wanted = until_repeat ? pass_cap : limits.frames;
    int passes_left = limits.loops;
    // One tick at most: 2.5 s of frames at 1 BPM, the slowest tempo there could be.
    const std::size_t tick_room = static_cast<std::size_t>(limits.rate) * 5 / 2 + 1;
    std::vector<float> mix(tick_room * 2);
    std::vector<std::int16_t> pcm(tick_room * 2);
    OrderHistory history;
    LoopStates loop_states;
    bool first_row = true;
    std::int64_t done = 0;
    while (done < wanted) {
        const bool row_start = player.tick_samples_left == 0 && player.tick == 0;
        // A row start enters an order position when the sequencer planned
        // one: the pattern's end, a position jump or a pattern break.
        const bool entering = row_start && (first_row || player.next_order >= 0);
        std::int32_t frames = player.render_tick(mix.data());
        if (row_start) {
            if (entering) loop_states.clear();
            // Pattern loops that never end: the song goes no further, so it
            // ends here as it would at a repeat.
            if (until_repeat && loop_states.repeats(player)) return RenderEnd::song_repeats;
            if (history.enter(player.order, entering)) {
                if (callbacks.repeats) callbacks.repeats(player.order);
                if (until_repeat && passes_left-- == 0) return RenderEnd::song_repeats;
                history.begin_pass(player.order);
                if (until_repeat) wanted = done + pass_cap;
            }
            first_row = false;
            if (callbacks.row_start) callbacks.row_start(player.order, player.row);
        }
        frames = static_cast<std::int32_t>(std::min<std::int64_t>(frames, wanted - done));
        convert_block(pcm.data(), mix.data(), frames);
        if (callbacks.frames && !callbacks.frames(pcm.data(), frames)) return RenderEnd::write_failed;
        done += frames;
        if (callbacks.progress) callbacks.progress(done);
    }
    return until_repeat ? RenderEnd::cap_reached : RenderEnd::length_reached;
}
