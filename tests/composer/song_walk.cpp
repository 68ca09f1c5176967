#include "composer/song_walk.h"

#include <nolv/xm.h>

#include <cstdint>
#include <vector>

namespace {

// Rows are the same at any rate; the lowest renders the fastest.
constexpr int walk_rate = 8000;

void note_row(void* user, int order, int row, std::int64_t) {
    static_cast<std::vector<WalkedRow>*>(user)->push_back({order, row});
}

// Fxx and EEx in the cells of one played row.
int timing_effects_in(const xmwriter::Module& m, const WalkedRow& at) {
    const xmwriter::Pattern& p = m.patterns[m.orders[static_cast<std::size_t>(at.order)]];
    int found = 0;
    for (int ch = 0; ch < m.channel_count; ++ch) {
        const xmwriter::Cell* c = p.find(at.row, ch);
        found += c != nullptr && (c->effect == 0xF || (c->effect == 0xE && c->param >> 4 == 0xE));
    }
    return found;
}

}  // namespace

SongWalk walk_song(const xmwriter::Module& m) {
    SongWalk walk;
    walk.order_start_rows.assign(m.orders.size(), -1);
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    nolv_xm_song* song = nullptr;
    nolv_xm_player* player = nullptr;
    if (nolv_xm_song_load_memory(bytes.data(), bytes.size(), &song, nullptr) != NOLV_XM_OK) return walk;
    if (nolv_xm_player_create(song, walk_rate, NOLV_XM_PROFILE_SHOW, &player) == NOLV_XM_OK) {
        // The library's pass through the song: until it comes back to an
        // order position it has played.
        nolv_xm_player_set_row_callback(player, note_row, &walk.rows);
        std::vector<std::int16_t> block(2 * 4096);
        while (nolv_xm_render_int16(player, block.data(), 4096) > 0) {
        }
        nolv_xm_player_free(player);
    }
    nolv_xm_song_free(song);
    for (std::size_t i = 0; i < walk.rows.size(); ++i) {
        int& start = walk.order_start_rows[static_cast<std::size_t>(walk.rows[i].order)];
        if (start < 0) start = static_cast<int>(i);
        walk.timing_effects += timing_effects_in(m, walk.rows[i]);
    }
    return walk;
}
