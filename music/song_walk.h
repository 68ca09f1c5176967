#pragma once
// When a song has been played through once: the one rule every renderer
// (the library's players, its play length and seeks, xmrender) ends a pass
// with. SongPass asks it at every row start, after the row's first tick.
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "music/player.h"

namespace nolv::xm::detail {

// Knows which order positions have been entered; a position entered a
// second time (a backward jump, a break into an earlier order, the wrap to
// the restart position) means the song has begun to repeat. Row jumps
// inside one pattern (pattern loops) do not enter a position. The tracker
// counts rows instead: the song repeats when it comes to a row it has
// played, by entering a position or going on to the next row, so that a
// jump or break to a row of a position not yet played goes on; a pattern
// loop's jump back makes the rows it repeats new again.
class OrderHistory {
public:
    // True when this row start repeats the song; from_row is the row before
    // it (-1 at the song's start), by_row the tracker's rule.
    bool enter(int order, int row, int from_row, bool entering, bool by_row) {
        const auto index = static_cast<std::size_t>(order & 0xFF);
        const std::size_t first = index * 256;
        const std::size_t at = first + static_cast<std::size_t>(row & 0xFF);
        const bool loop_back = !entering && row <= from_row;
        if (loop_back)
            for (int r = row; r <= from_row; ++r) rows_[first + static_cast<std::size_t>(r & 0xFF)] = false;
        const bool repeats = by_row ? !loop_back && rows_[at] : entering && played_[index];
        if (entering) played_[index] = true;
        rows_[at] = true;
        return repeats;
    }
    // A new pass through the loop, which begins at order and row.
    void begin_pass(int order, int row) {
        played_.reset();
        rows_.reset();
        played_[static_cast<std::size_t>(order & 0xFF)] = true;
        rows_[static_cast<std::size_t>(order & 0xFF) * 256 + static_cast<std::size_t>(row & 0xFF)] = true;
    }

private:
    std::bitset<256> played_;
    std::bitset<256 * 256> rows_;  // by order position and row
};

// Knows the row starts played since the song last entered an order
// position, each with the state that decides where the song goes next (the
// row, the break row, every channel's pattern-loop row and count). A row
// start with a state seen before means pattern loops that can never end.
// The states lie end to end in one array, found again through an
// open-addressing table of their indices; both keep their room across
// clears, so a player following its passes stops allocating once warm.
class LoopStates {
public:
    // True when this row start repeats one since the last clear.
    bool repeats(const XmPlayer& player) {
        const int channels = played_channels(player.song());
        size_ = 2 + 2 * static_cast<std::size_t>(channels);
        const std::size_t start = states_.size();
        states_.push_back(player.row);
        states_.push_back(player.break_row);
        for (int i = 0; i < channels; ++i) {
            states_.push_back(player.channels[i].loop_row);
            states_.push_back(player.channels[i].loop_count);
        }
        if (slots_.size() < 2 * (count_ + 1)) grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(start) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == empty) {
                slots_[i] = start / size_;
                ++count_;
                return false;
            }
            if (std::equal(states_.begin() + static_cast<std::ptrdiff_t>(slots_[i] * size_),
                           states_.begin() + static_cast<std::ptrdiff_t>(slots_[i] * size_ + size_),
                           states_.begin() + static_cast<std::ptrdiff_t>(start))) {
                states_.resize(start);
                return true;
            }
        }
    }
    void clear() {
        states_.clear();
        std::fill(slots_.begin(), slots_.end(), empty);
        count_ = 0;
    }

private:
    static constexpr std::size_t empty = ~std::size_t{0};

    // FNV-1a over the state's values.
    std::uint64_t hash(std::size_t start) const {
        std::uint64_t h = 14695981039346656037u;
        for (std::size_t k = start; k < start + size_; ++k) {
            h ^= static_cast<std::uint32_t>(states_[k]);
            h *= 1099511628211u;
        }
        return h ^ (h >> 29);
    }
    // Twice the room (at least 64 slots), every state stored so far placed
    // again (all but the newest, which the caller places).
    void grow() {
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), empty);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t n = 0; n + 1 < states_.size() / size_; ++n) {
            std::size_t i = hash(n * size_) & mask;
            while (slots_[i] != empty) i = (i + 1) & mask;
            slots_[i] = n;
        }
    }

    std::vector<std::int32_t> states_;
    std::vector<std::size_t> slots_;  // state indices; empty where none
    std::size_t count_ = 0;
    std::size_t size_ = 0;  // values a state
};

// What the next tick of a song does.
enum class TickStep {
    plays,          // a tick of the pass
    repeats,        // the song comes back to an order position it has played
    loops_forever,  // pattern loops that can never end: the song goes no further
};

// Follows a player through the song tick by tick.
class SongPass {
public:
    // At a tick boundary (player.tick_samples_left == 0): runs the next
    // tick's sequencer step (XmPlayer::begin_tick) and says what it does;
    // *row_start tells whether the tick starts a row. After repeats or
    // loops_forever the player has already read that row: a renderer that
    // stops there plays none of its frames.
    TickStep begin_tick(XmPlayer& player, bool* row_start) {
        *row_start = player.tick == 0;
        // A row start enters an order position when the sequencer planned
        // one: the pattern's end, a position jump or a pattern break.
        const bool entering = *row_start && (first_ || player.next_order >= 0);
        const int32_t from_row = first_ ? -1 : player.row;
        player.begin_tick();
        if (!*row_start) return TickStep::plays;
        first_ = false;
        if (entering) loop_states_.clear();
        if (loop_states_.repeats(player)) return TickStep::loops_forever;
        if (history_.enter(player.order, player.row, from_row, entering, player.tracker())) return TickStep::repeats;
        return TickStep::plays;
    }
    // After repeats, when the song goes on: a new pass through its loop.
    void begin_pass(int order, int row) { history_.begin_pass(order, row); }
    // Back to a player at the song's start.
    void reset() { *this = SongPass{}; }

private:
    OrderHistory history_;
    LoopStates loop_states_;
    bool first_ = true;
};

}  // namespace nolv::xm::detail
