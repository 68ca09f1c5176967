#include "music/xm_song.h"

#include <cmath>

namespace nolv::xm::detail {

const XmInstrument empty_instrument{};
const XmSample empty_sample{};

int32_t amiga_period(uint32_t note, int32_t finetune) {
    const double twelfth = 0.083333336f;
    auto period_at = [&](int64_t k) {
        return static_cast<int32_t>(std::pow(2.0, (k - static_cast<int64_t>(note)) * twelfth) * 13.375);
    };
    const int32_t p0 = period_at(132);
    if (finetune < 0 && note != 0) {
        const int32_t lower = period_at(133);  // a semitone lower
        return p0 + ((p0 - lower) * -finetune) / -128;
    }
    const int32_t higher = period_at(131);  // a semitone higher
    return p0 + ((p0 - higher) * finetune) / -128;
}

int32_t tracker_amiga_period(uint32_t note, int32_t finetune) {
    // A finetune below zero bends the period along the notes' own
    // exponential curve, truncated once, rather than along a line between
    // two truncated notes (which plays up to 2 cents sharp); one above
    // zero keeps the line.
    if (finetune >= 0) return amiga_period(note, finetune);
    const double semitones = 132.0 - static_cast<double>(note) - finetune / 128.0;
    return static_cast<int32_t>(std::pow(2.0, semitones / 12.0) * 13.375);
}

int32_t linear_period(uint32_t real_note, int32_t finetune) {
    return 7680 - static_cast<int32_t>(real_note) * 64 - finetune / 2;
}

int32_t note_period_for(const XmSong& song, uint32_t real_note, int32_t finetune) {
    if (song.flags & linear_frequencies) return linear_period(real_note, finetune);
    return amiga_period(real_note, finetune);
}

const XmCell* row_cells(const XmSong& song, int32_t order, int32_t row) {
    if (song.channel_count <= 0 || song.patterns == nullptr) return nullptr;
    const int pattern_number = song.order_table[order & 0xff];
    if (pattern_number >= song.pattern_count) return nullptr;
    const XmPattern& pattern = song.patterns[pattern_number];
    // A row past the pattern's end (a break into a shorter pattern) has no
    // cells: the row plays empty and the sequencer moves on.
    if (pattern.cells == nullptr || row < 0 || row >= pattern.rows) return nullptr;
    return pattern.cells + static_cast<int64_t>(row) * song.channel_count;
}

const XmCell* row_cells_or_empty(const XmSong& song, int32_t order, int32_t row) {
    static constexpr XmCell empty_row[max_channels]{};
    const XmCell* cells = row_cells(song, order, row);
    if (cells == nullptr && song.channel_count > 0) return empty_row;
    return cells;
}

int played_channels(const XmSong& song) {
    return song.channel_count < max_channels ? song.channel_count : max_channels;
}

}  // namespace nolv::xm::detail
