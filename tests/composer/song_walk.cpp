#include "composer/song_walk.h"

namespace {
constexpr int max_rows = 100000;
}

SongWalk walk_song(const xmwriter::Module& m) {
    SongWalk walk;
    const int length = static_cast<int>(m.orders.size());
    walk.order_start_rows.assign(static_cast<std::size_t>(length), -1);
    std::vector<int> loop_row(m.channel_count, 0), loop_count(m.channel_count, 0);
    int order = 0, row = 0;
    int last_order = -1;
    while (static_cast<int>(walk.rows.size()) < max_rows) {
        const xmwriter::Pattern& p = m.patterns[m.orders[static_cast<std::size_t>(order)]];
        if (order != last_order && walk.order_start_rows[static_cast<std::size_t>(order)] < 0)
            walk.order_start_rows[static_cast<std::size_t>(order)] = static_cast<int>(walk.rows.size());
        last_order = order;
        walk.rows.push_back({order, row});
        int next_row = -1, next_order = -1;
        bool jumped = false;
        for (int ch = 0; ch < m.channel_count; ++ch) {
            const xmwriter::Cell* c = p.find(row, ch);
            if (c == nullptr) continue;
            const int x = c->param >> 4, y = c->param & 15;
            if (c->effect == 0xB) {
                next_row = 0;
                next_order = c->param < length ? c->param : 0;
                jumped = true;
            } else if (c->effect == 0xD) {
                next_row = x * 10 + y > 63 ? 0 : x * 10 + y;
                if (!jumped) next_order = order + 1;
                if (next_order >= length) next_order = 0;
            } else if (c->effect == 0xE && x == 6) {
                if (y == 0) {
                    loop_row[static_cast<std::size_t>(ch)] = row;
                } else {
                    int& count = loop_count[static_cast<std::size_t>(ch)];
                    count = count == 0 ? y : count - 1;
                    if (count != 0) row = loop_row[static_cast<std::size_t>(ch)] - 1;
                }
            } else if (c->effect == 0xF || (c->effect == 0xE && x == 0xE)) {
                ++walk.timing_effects;
            }
        }
        if (next_row < 0) {
            next_row = row + 1;
            if (next_row >= p.rows) {
                next_order = order + 1 >= length ? m.restart_position : order + 1;
                next_row = 0;
            }
        }
        if (next_order >= 0 && next_order < order) break;  // the song starts over
        if (next_order >= 0) order = next_order;
        row = next_row;
    }
    return walk;
}
