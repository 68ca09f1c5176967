// The show's player, as xmrender plays a file: to the point where the song
// comes back to a position it has played, or to the request's limit.
#include "music/xm_loader.h"
#include "tools/oracle/rendition.h"
#include "tools/xmrender/song_render.h"

#include <algorithm>
#include <cmath>

using namespace nolv::xm::detail;

namespace oracle {

Rendition render_ours(const Bytes& module, const RenderRequest& request) {
    Rendition r;
    std::string error;
    XmSong* song = xm_load_memory(module.data(), module.size(), &error);
    if (song == nullptr) {
        r.error = "ours cannot load it: " + error;
        return r;
    }
    r.loaded = true;
    const std::int64_t limit = std::llround(request.sequence_seconds * rate);
    const std::size_t wanted = static_cast<std::size_t>(std::llround(request.audio_seconds * rate)) * 2;
    std::int64_t done = 0;
    RenderCallbacks callbacks;
    callbacks.row_start = [&](int order, int row) {
        if (r.rows.empty() || !(r.rows.back() == RowStart{order, row})) r.rows.push_back({order, row});
    };
    callbacks.frames = [&](const std::int16_t* frames, std::int32_t count) {
        const std::size_t room = wanted > r.pcm.size() ? wanted - r.pcm.size() : 0;
        r.pcm.insert(r.pcm.end(), frames, frames + std::min<std::size_t>(room, static_cast<std::size_t>(count) * 2));
        done += count;
        return done < limit;
    };
    RenderLimits limits;
    limits.profile = request.profile == "show" ? PlaybackProfile::show : PlaybackProfile::tracker;
    r.ended = render_song(*song, limits, callbacks) == RenderEnd::song_repeats;
    r.seconds = static_cast<double>(done) / rate;
    xm_free(song);
    return r;
}

}  // namespace oracle
