#include "music/xm_song.h"

#include <cmath>

namespace nolv::xm::detail {

const XmInstrument empty_instrument{};
const XmSample empty_sample{};
const XmCell empty_row[max_channels]{};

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

namespace {

// The tracker's Amiga periods of the octave from C-5, one row per 1/8 of a
// semitone of finetune (-8..7, finetune -128..112 in steps of 16), as
// FastTracker 2 plays them (measured against libopenmpt's emulation of it).
constexpr int16_t tracker_amiga_octave[16][12] = {
    {907, 856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480},
    {900, 850, 802, 757, 715, 675, 636, 601, 567, 535, 505, 477},
    {894, 844, 796, 752, 709, 670, 632, 597, 563, 532, 502, 474},
    {887, 838, 791, 746, 704, 665, 628, 592, 559, 528, 498, 470},
    {881, 832, 785, 741, 699, 660, 623, 588, 555, 524, 494, 467},
    {875, 826, 779, 736, 694, 655, 619, 584, 551, 520, 491, 463},
    {868, 820, 774, 730, 689, 651, 614, 580, 547, 516, 487, 460},
    {862, 814, 768, 725, 684, 646, 610, 575, 543, 513, 484, 457},
    {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453},
    {850, 802, 757, 715, 675, 636, 601, 567, 535, 505, 477, 450},
    {844, 796, 752, 709, 670, 632, 597, 563, 532, 502, 474, 447},
    {838, 791, 746, 704, 665, 628, 592, 559, 528, 498, 470, 443},
    {832, 785, 741, 699, 660, 623, 588, 555, 524, 494, 467, 440},
    {826, 779, 736, 694, 655, 619, 584, 551, 520, 491, 463, 437},
    {820, 774, 730, 689, 651, 614, 580, 547, 516, 487, 460, 434},
    {814, 768, 725, 684, 646, 610, 575, 543, 513, 484, 457, 431},
};

// Period of semitone 0..11 of octave 0 at sixteenth step -16..16 of a
// semitone: the even steps are the table's rows (times 32, octave 0), the
// odd ones halfway between their neighbours, and step 16 the next
// semitone's step 0; B, the last of the table, stays at its step 14.
int32_t tracker_amiga_sixteenth(int32_t semitone, int32_t step) {
    if (step == 16) return (semitone == 11 ? tracker_amiga_octave[15][11] : tracker_amiga_octave[8][semitone + 1]) * 32;
    if (step % 2 == 0) return tracker_amiga_octave[step / 2 + 8][semitone] * 32;
    return (tracker_amiga_sixteenth(semitone, step - 1) + tracker_amiga_sixteenth(semitone, step + 1)) / 2;
}

}  // namespace

// Between two sixteenths of a semitone the period goes along the line
// between them; each octave up halves it, rounding down.
int32_t tracker_amiga_period(uint32_t note, int32_t finetune) {
    const auto semitone = static_cast<int32_t>(note % 12);
    const auto octave = static_cast<int32_t>(note / 12);
    const int32_t step = finetune >> 3;  // -16..15, rounding down
    const int32_t part = finetune & 7;   // eighths of the way to the next step
    const int32_t low = tracker_amiga_sixteenth(semitone, step);
    const int32_t high = tracker_amiga_sixteenth(semitone, step + 1);
    return ((low * (8 - part) + high * part) / 8) >> octave;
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

int played_channels(const XmSong& song) {
    return song.channel_count < max_channels ? song.channel_count : max_channels;
}

}  // namespace nolv::xm::detail
