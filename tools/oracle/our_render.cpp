// Our player through the library's interface, as xmrender plays a file: to
// the point where the song comes back to a position it has played, or to
// the request's limit.
#include <nolv/xm.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/oracle/rendition.h"

namespace oracle {

namespace {

void note_row(void* user, int order, int row, std::int64_t) {
    auto& rows = *static_cast<std::vector<RowStart>*>(user);
    if (rows.empty() || !(rows.back() == RowStart{order, row})) rows.push_back({order, row});
}

}  // namespace

Rendition render_ours(const Bytes& module, const RenderRequest& request) {
    Rendition r;
    nolv_xm_song* song = nullptr;
    nolv_xm_load_report report;
    if (nolv_xm_song_load_memory(module.data(), module.size(), &song, &report) != NOLV_XM_OK) {
        r.error = std::string("ours cannot load it: ") + report.message;
        return r;
    }
    r.loaded = true;
    nolv_xm_player* player = nullptr;
    const int profile = request.profile == "show" ? NOLV_XM_PROFILE_SHOW : NOLV_XM_PROFILE_TRACKER;
    if (nolv_xm_player_create(song, rate, profile, &player) != NOLV_XM_OK) {
        nolv_xm_song_free(song);
        r.error = "ours cannot create a player";
        return r;
    }
    nolv_xm_player_set_row_callback(player, note_row, &r.rows);
    const std::int64_t limit = std::llround(request.sequence_seconds * rate);
    const std::size_t wanted = static_cast<std::size_t>(std::llround(request.audio_seconds * rate)) * 2;
    std::vector<std::int16_t> block(2 * 4096);
    std::int64_t done = 0;
    int n = 0;
    while (done < limit &&
           (n = nolv_xm_render_int16(player, block.data(),
                                     static_cast<int>(std::min<std::int64_t>(4096, limit - done)))) > 0) {
        const std::size_t room = wanted > r.pcm.size() ? wanted - r.pcm.size() : 0;
        r.pcm.insert(r.pcm.end(), block.begin(), block.begin() + std::min<std::size_t>(room, std::size_t(n) * 2));
        done += n;
    }
    nolv_xm_position at;
    nolv_xm_player_get_position(player, &at);
    r.ended = at.ended != 0;
    r.seconds = static_cast<double>(done) / rate;
    nolv_xm_player_free(player);
    nolv_xm_song_free(song);
    return r;
}

}  // namespace oracle
