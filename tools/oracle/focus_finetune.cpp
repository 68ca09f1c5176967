// Tuning: samples with finetunes (none, a row of the Amiga table, any even) and
// relative notes, E5y beside notes, on rows without one and beside a tone
// portamento in the volume column, and the effects that take the finetune
// of the note playing: arpeggio, tone portamento, vibrato, note delay.
#include "tools/oracle/focus_families.h"

namespace oracle {

namespace {

constexpr std::uint8_t fx_arpeggio = 0, fx_tone = 3, fx_vibrato = 4, fx_E = 0x0E;

std::uint8_t set_finetune(Draw& draw) { return static_cast<std::uint8_t>(0x50 | draw.below(16)); }

void maybe_instrument(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place, int percent) {
    if (draw.chance(percent)) cell.instrument = focus_instrument(draw, place);
}

}  // namespace

void finetune_instrument(Draw& draw, xmwriter::Instrument& instrument) {
    xmwriter::Sample& s = instrument.samples.front();
    const int kind = draw.below(10);
    // Even finetunes: libxmp plays the half of an odd one unrounded, so that
    // the peers part on every long note of it.
    s.finetune = static_cast<std::int8_t>(kind < 3   ? 0
                                          : kind < 6 ? 16 * draw.between(-8, 7)
                                                     : 2 * draw.between(-64, 63));
    if (draw.chance(50)) s.relative_note = static_cast<std::int8_t>(draw.between(-12, 12));
}

void finetune_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place) {
    switch (draw.below(8)) {
    case 0:  // a note with E5y
    case 1:
        cell.note = focus_note(draw);
        maybe_instrument(draw, cell, place, 60);
        cell.effect = fx_E;
        cell.param = set_finetune(draw);
        break;
    case 2:  // E5y without a note, now and then beside an instrument number
        maybe_instrument(draw, cell, place, 30);
        cell.effect = fx_E;
        cell.param = set_finetune(draw);
        break;
    case 3:  // an arpeggio, on the note playing or beside a new one
        if (draw.chance(30)) {
            cell.note = focus_note(draw);
            maybe_instrument(draw, cell, place, 50);
        }
        cell.effect = fx_arpeggio;
        cell.param = static_cast<std::uint8_t>(draw.between(1, 255));
        break;
    case 4:  // a tone portamento to a note, its speed remembered now and then
        cell.note = focus_note(draw);
        maybe_instrument(draw, cell, place, 30);
        cell.effect = fx_tone;
        cell.param = static_cast<std::uint8_t>(draw.chance(25) ? 0 : draw.between(4, 0x40));
        break;
    case 5:  // the volume column's tone portamento beside E5y
        cell.note = focus_note(draw);
        cell.volume = static_cast<std::uint8_t>(0xF0 | draw.between(1, 15));
        cell.effect = fx_E;
        cell.param = set_finetune(draw);
        break;
    case 6:  // a vibrato
        cell.effect = fx_vibrato;
        cell.param = static_cast<std::uint8_t>(draw.between(1, 8) << 4 | draw.between(1, 8));
        break;
    default:  // a delayed note
        cell.note = focus_note(draw);
        maybe_instrument(draw, cell, place, 60);
        cell.effect = fx_E;
        cell.param = static_cast<std::uint8_t>(0xD0 | draw.between(1, place.tempo - 1));
        break;
    }
}

}  // namespace oracle
