#include "tools/composer/song_layout.h"

#include <algorithm>

#include "tools/composer/song_timing.h"

namespace composer {
namespace {
// The second position of the beat's entrance is a full pattern cut short.
constexpr int break_section = 1, break_slot = 1;
// The breakdown's third position repeats its first bar.
constexpr int loop_section = 11, loop_slot = 2, loop_bar_rows = 16;
}  // namespace

SongLayout make_song_layout() {
    SongLayout layout;
    const std::vector<int> counts = section_row_counts();
    int row = 0;
    for (int s = 0; s < static_cast<int>(counts.size()); ++s) {
        layout.section_starts.push_back(row);
        int left = counts[static_cast<std::size_t>(s)];
        const int slots = orders_per_section[static_cast<std::size_t>(s)];
        for (int k = 0; k < slots; ++k) {
            OrderSlot slot;
            slot.section = s;
            slot.start_row = row;
            slot.played_rows = k + 1 < slots ? std::min(64, left) : left;
            slot.stored_rows = slot.played_rows;
            if (s == break_section && k == break_slot) {
                slot.stored_rows = 64;
                slot.break_row = slot.played_rows - 1;
            }
            if (s == loop_section && k == loop_slot) {
                slot.loop_rows = loop_bar_rows;
                slot.stored_rows = slot.played_rows - loop_bar_rows;
            }
            layout.orders.push_back(slot);
            row += slot.played_rows;
            left -= slot.played_rows;
        }
    }
    layout.total_rows = row;
    return layout;
}

}  // namespace composer
