#pragma once
// When a song has been played through once: the test xmrender ends its
// render with and the library's play_length and seek stop at. Both are
// asked at every row start, after the row's first tick.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "music/player.h"

namespace nolv::xm::detail {

// Knows which order positions have been entered; a position entered a
// second time (a backward jump, a break into an earlier order, the wrap to
// the restart position) means the song has begun to repeat. Row jumps
// inside one pattern (pattern loops) do not enter a position.
class OrderHistory {
public:
    // True when this row start enters an order position already played.
    bool enter(int order, bool entering) {
        if (!entering) return false;
        const auto index = static_cast<std::size_t>(order & 0xFF);
        if (played_[index]) return true;
        played_[index] = true;
        return false;
    }
    // A new pass through the loop, which begins at order.
    void begin_pass(int order) {
        played_.reset();
        played_[static_cast<std::size_t>(order & 0xFF)] = true;
    }

private:
    std::bitset<256> played_;
};

// Knows the row starts played since the song last entered an order
// position, each with the state that decides where the song goes next (the
// row, every channel's pattern-loop row and count, the break row). A row
// start with a state seen before means pattern loops that can never end.
class LoopStates {
public:
    // True when this row start repeats one since the last clear.
    bool repeats(const XmPlayer& player) {
        std::vector<std::int32_t> state{player.row, player.break_row};
        for (int i = 0; i < played_channels(player.song()); ++i) {
            state.push_back(player.channels[i].loop_row);
            state.push_back(player.channels[i].loop_count);
        }
        return !seen_.insert(std::move(state)).second;
    }
    void clear() { seen_.clear(); }

private:
    std::set<std::vector<std::int32_t>> seen_;
};

}  // namespace nolv::xm::detail
