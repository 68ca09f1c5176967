#pragma once
// The patterns being written, addressed by song row: parts write where the
// music is in time and the score finds the pattern row. Rows that a pattern
// loop repeats are not written twice (writes there are dropped: the repeat
// plays what the first pass holds).
#include <cstdint>
#include <vector>

#include "tools/composer/song_layout.h"
#include "tools/xmwriter/xm_writer.h"

namespace composer {

namespace fx {  // effect numbers as the file stores them
constexpr std::uint8_t arpeggio = 0x0, porta_up = 0x1, porta_down = 0x2, tone_porta = 0x3, vibrato = 0x4, tremolo = 0x7,
                       set_panning = 0x8, sample_offset = 0x9, volume_slide = 0xA, pattern_break = 0xD, extended = 0xE,
                       global_volume = 0x10, global_slide = 0x11, panning_slide = 0x19, multi_retrig = 0x1B;
constexpr std::uint8_t ext(int sub, int y) { return static_cast<std::uint8_t>(sub << 4 | y); }
constexpr int ext_retrigger = 0x9, ext_note_delay = 0xD, ext_pattern_loop = 0x6;
}  // namespace fx

namespace vol {  // volume-column bytes
constexpr std::uint8_t set(int v) { return static_cast<std::uint8_t>(0x10 + v); }
constexpr std::uint8_t slide_down(int y) { return static_cast<std::uint8_t>(0x60 + y); }
constexpr std::uint8_t slide_up(int y) { return static_cast<std::uint8_t>(0x70 + y); }
constexpr std::uint8_t pan_left(int y) { return static_cast<std::uint8_t>(0xD0 + y); }
constexpr std::uint8_t pan_right(int y) { return static_cast<std::uint8_t>(0xE0 + y); }
}  // namespace vol

class Score {
public:
    explicit Score(SongLayout layout);

    // The cell at a song row, or nullptr for a repeated or missing row.
    xmwriter::Cell* at(int song_row, int channel);

    // A note (pitch 0 = C-0) with instrument and volume (0..64, or -1 for none).
    void note(int song_row, int channel, int pitch, int instrument, int volume, std::uint8_t effect = 0,
              std::uint8_t param = 0);
    void key_off(int song_row, int channel);
    void effect(int song_row, int channel, std::uint8_t effect, std::uint8_t param);
    void volume(int song_row, int channel, std::uint8_t volume_byte);

    // An effect that steers the whole song, put on the highest channel whose
    // effect column is free on every one of the rows (pattern-loop effects
    // must share a channel). Returns the channel used, or -1.
    int control(const std::vector<int>& song_rows, const std::vector<std::uint8_t>& effects,
                const std::vector<std::uint8_t>& params);

    const SongLayout& layout() const { return layout_; }
    const std::vector<xmwriter::Pattern>& patterns() const { return patterns_; }
    std::vector<xmwriter::Pattern> take_patterns() { return std::move(patterns_); }

private:
    SongLayout layout_;
    std::vector<xmwriter::Pattern> patterns_;
};

// XM note byte of a pitch (0 = C-0).
constexpr std::uint8_t xm_note(int pitch) { return static_cast<std::uint8_t>(pitch + 1); }

}  // namespace composer
