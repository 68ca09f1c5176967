// The lead phrases and the noise sweeps.
#include <algorithm>
#include <span>

#include "tools/composer/instrument_set.h"
#include "tools/composer/parts.h"

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace composer {
namespace {

enum class Touch { plain, vibrato, slide, fall, arpeggio };
struct Tone {
    int row;     // within the four bars
    int pitch;
    int length;  // rows
    Touch touch = Touch::plain;
    std::uint8_t chord = 0;  // arpeggio offsets (semitones above the note), for Touch::arpeggio
};

enum : int { C5 = pitch(5, 0), Cs5 = pitch(5, 1), D5 = pitch(5, 2), E5 = pitch(5, 4), F5 = pitch(5, 5),
             G5 = pitch(5, 7), A5 = pitch(5, 9), A4 = pitch(4, 9), Bb4 = pitch(4, 10) };

// Over Dm Bb F C.
constexpr Tone call[] = {
    {0, A4, 3}, {3, D5, 3}, {6, F5, 2}, {8, E5, 4, Touch::vibrato}, {12, D5, 2}, {14, C5, 2},
    {16, D5, 6, Touch::vibrato}, {22, F5, 2}, {24, D5, 4, Touch::slide}, {28, Bb4, 4},
    {32, C5, 3}, {35, F5, 3}, {38, A5, 2}, {40, G5, 4, Touch::vibrato}, {44, F5, 2}, {46, E5, 2},
    {48, G5, 8, Touch::vibrato}, {56, E5, 4, Touch::slide}, {60, D5, 4, Touch::fall}};
constexpr Tone answer[] = {
    {0, F5, 4}, {4, E5, 2}, {6, D5, 2}, {8, A5, 6, Touch::vibrato}, {14, G5, 2},
    {16, F5, 4}, {20, D5, 4, Touch::arpeggio, 0x37}, {24, F5, 2}, {26, G5, 2}, {28, A5, 4, Touch::vibrato},
    {32, A5, 3}, {35, G5, 3}, {38, F5, 2}, {40, E5, 4}, {44, C5, 4, Touch::arpeggio, 0x59},
    {48, E5, 4}, {52, D5, 8, Touch::vibrato}, {60, C5, 4, Touch::fall}};
// Over Bb C Dm A.
constexpr Tone lift[] = {
    {0, F5, 4}, {4, D5, 2}, {6, F5, 2}, {8, A5, 6, Touch::vibrato}, {14, G5, 2},
    {16, G5, 4}, {20, E5, 2}, {22, G5, 2}, {24, A5, 4, Touch::slide}, {28, G5, 4, Touch::arpeggio, 0x57},
    {32, F5, 6, Touch::vibrato}, {38, E5, 2}, {40, D5, 4}, {44, E5, 2}, {46, F5, 2},
    {48, E5, 8, Touch::vibrato}, {56, Cs5, 4, Touch::slide}, {60, A4, 4, Touch::fall}};

std::span<const Tone> tones_of(Phrase phrase) {
    switch (phrase) {
        case Phrase::answer: return answer;
        case Phrase::lift: return lift;
        case Phrase::call: break;
    }
    return call;
}

void play_tone(Score& score, int row, const Tone& t, int volume, int end) {
    const int ch = channel::lead;
    switch (t.touch) {
        case Touch::slide:
            // Glide from the previous note; no new attack.
            score.note(row, ch, t.pitch, 0, -1, fx::tone_porta, 0x0C);
            for (int k = 1; k < std::min(3, t.length); ++k) score.effect(row + k, ch, fx::tone_porta, 0x00);
            break;
        case Touch::arpeggio:
            // The chord flickers out of one note, a tone per tick.
            score.note(row, ch, t.pitch, lead, volume, fx::arpeggio, t.chord);
            for (int k = 1; k < t.length; ++k) score.effect(row + k, ch, fx::arpeggio, t.chord);
            break;
        default:
            score.note(row, ch, t.pitch, lead, volume);
            break;
    }
    if (t.touch == Touch::vibrato) {
        score.effect(row + 1, ch, fx::vibrato, 0xA3);
        for (int k = 2; k < t.length; ++k) score.effect(row + k, ch, fx::vibrato, 0x00);
    }
    if (t.touch == Touch::fall) {
        // The phrase ends by dropping away: portamento down, then let go.
        for (int k = t.length / 2; k < t.length; ++k) score.effect(row + k, ch, fx::porta_down, 0x0A);
    }
    if (row + t.length < end) score.key_off(row + t.length, ch);
}

}  // namespace

void lead_phrase(Score& score, const Span& span, Phrase phrase, int volume) {
    for (const Tone& t : tones_of(phrase)) {
        const int row = span.start + t.row;
        if (row >= span.end) break;
        play_tone(score, row, t, volume, span.end + 1);
        // The echo answers a dotted eighth later on the other side.
        echo_note(score, row, channel::lead_echo, t.pitch, lead, volume * 3 / 8, 6, fx::set_panning, 0x40);
        score.key_off(row + 6 + t.length, channel::lead_echo);
    }
}

void noise_riser(Score& score, int start, int end, int peak_volume) {
    const int rows = std::max(1, end - start);
    const int ch = channel::sweep;
    constexpr int start_volume = 4;
    // About three octaves in the later ticks (two per row, 4 period units per step).
    const int speed = std::clamp(2304 / (rows * 2 * 4), 1, 255);
    const int slide_rows = std::max(0, (peak_volume - start_volume) / 3);
    score.note(start, ch, pitch(3, 0), noise_sweep, start_volume, fx::porta_up, static_cast<std::uint8_t>(speed));
    for (int row = start + 1; row < end; ++row) {
        score.effect(row, ch, fx::porta_up, 0x00);
        if ((row - start) * slide_rows / rows != (row - 1 - start) * slide_rows / rows)
            score.volume(row, ch, vol::slide_up(1));
    }
    score.volume(start + rows / 2, ch, vol::pan_right(8));
    score.key_off(end, ch);
}

void noise_fall(Score& score, int start, int rows, int volume) {
    const int ch = channel::sweep;
    score.note(start, ch, pitch(6, 0), noise_sweep, volume, fx::porta_down, 0x18);
    for (int row = start + 1; row < start + rows; ++row) {
        if (row - start < rows / 2)
            score.effect(row, ch, fx::porta_down, 0x00);
        else
            score.effect(row, ch, fx::volume_slide, 0x02);
    }
    score.volume(start + rows / 2, ch, vol::pan_left(8));
    score.key_off(start + rows, ch);
}

}  // namespace composer
// clang-format on
