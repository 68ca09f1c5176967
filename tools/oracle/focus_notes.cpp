// Notes, key offs and instrument numbers in their combinations: note delay
// beside a note, a key off or an instrument number alone (its tick past the
// row's end too), Kxx and ECx, a key off beside an instrument number or a
// volume-column volume, instrument numbers alone.
#include "tools/oracle/focus_families.h"

namespace oracle {

namespace {

constexpr std::uint8_t fx_K = 20, fx_E = 0x0E;

void maybe_volume(Draw& draw, xmwriter::Cell& cell, int percent) {
    if (draw.chance(percent)) cell.volume = focus_set_volume(draw);
}

void maybe_instrument(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place, int percent) {
    if (draw.chance(percent)) cell.instrument = focus_instrument(draw, place);
}

// A tick in the row, now and then 0 or one at or past its end.
std::uint8_t tick_of_row(Draw& draw, const FocusPlace& place) {
    return static_cast<std::uint8_t>(draw.chance(15) ? draw.between(place.tempo, place.tempo + 2)
                                                     : draw.between(0, place.tempo - 1));
}

}  // namespace

void notes_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place) {
    switch (draw.below(8)) {
    case 0:  // a note, with or without an instrument number
        cell.note = focus_note(draw);
        maybe_instrument(draw, cell, place, 70);
        maybe_volume(draw, cell, 30);
        break;
    case 1:  // an instrument number alone
        cell.instrument = focus_instrument(draw, place);
        maybe_volume(draw, cell, 30);
        break;
    case 2:  // a key off
        cell.note = xmwriter::key_off;
        maybe_instrument(draw, cell, place, 35);
        maybe_volume(draw, cell, 35);
        break;
    case 3:  // a delayed note, key off or instrument number
    case 4: {
        const int what = draw.below(4);
        cell.note = what == 0 ? xmwriter::key_off : what == 3 ? 0 : focus_note(draw);
        maybe_instrument(draw, cell, place, what == 3 ? 100 : 50);
        maybe_volume(draw, cell, 30);
        cell.effect = fx_E;
        cell.param = static_cast<std::uint8_t>(0xD0 | tick_of_row(draw, place));
        break;
    }
    case 5:  // Kxx, alone or beside a note
        if (draw.chance(50)) cell.note = focus_note(draw);
        maybe_instrument(draw, cell, place, 40);
        maybe_volume(draw, cell, 25);
        cell.effect = fx_K;
        cell.param = tick_of_row(draw, place);
        break;
    case 6:  // a note cut, alone or beside a note
        if (draw.chance(50)) cell.note = focus_note(draw);
        maybe_instrument(draw, cell, place, 40);
        cell.effect = fx_E;
        cell.param = static_cast<std::uint8_t>(0xC0 | tick_of_row(draw, place));
        break;
    default:  // a volume alone
        maybe_volume(draw, cell, 100);
        break;
    }
}

}  // namespace oracle
