// Tremor: Txy and its memory (T00) over rows, across notes with and
// without instrument numbers, instrument numbers alone or of another
// instrument, delayed notes, and the volumes that end a silence it leaves:
// the volume column, Cxx, slides, fine slides.
#include "tools/oracle/focus_families.h"

namespace oracle {

namespace {

constexpr std::uint8_t fx_slide = 0x0A, fx_volume = 0x0C, fx_E = 0x0E, fx_tremor = 29;

void tremor(Draw& draw, xmwriter::Cell& cell) {
    cell.effect = fx_tremor;
    cell.param = static_cast<std::uint8_t>(draw.chance(35) ? 0 : draw.between(0, 4) << 4 | draw.between(0, 4));
}

}  // namespace

void tremor_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place) {
    switch (draw.below(8)) {
    case 0:  // a note with a tremor
    case 1:
        cell.note = focus_note(draw);
        if (draw.chance(60)) cell.instrument = focus_instrument(draw, place);
        tremor(draw, cell);
        break;
    case 2:  // a tremor going on
        tremor(draw, cell);
        break;
    case 3:  // a delayed note, with or without an instrument number
        cell.note = focus_note(draw);
        if (draw.chance(50)) cell.instrument = focus_instrument(draw, place);
        cell.effect = fx_E;
        cell.param = static_cast<std::uint8_t>(0xD0 | draw.between(1, place.tempo - 1));
        break;
    case 4:  // an instrument number alone, with the tremor going on or not
        cell.instrument = focus_instrument(draw, place);
        if (draw.chance(50)) tremor(draw, cell);
        break;
    case 5:  // a volume in the volume column, with the tremor going on or not
        cell.volume = focus_set_volume(draw);
        if (draw.chance(50)) tremor(draw, cell);
        break;
    case 6:  // a volume-column slide or fine slide beside the tremor
        cell.volume = static_cast<std::uint8_t>((0x60 + 0x10 * draw.below(4)) | draw.between(1, 15));
        tremor(draw, cell);
        break;
    default:  // a set volume, a slide or a fine slide
        switch (draw.below(3)) {
        case 0:
            cell.effect = fx_volume;
            cell.param = static_cast<std::uint8_t>(draw.between(0, 64));
            break;
        case 1:
            cell.effect = fx_slide;
            cell.param = static_cast<std::uint8_t>(draw.chance(50) ? draw.between(1, 15) << 4 : draw.between(1, 15));
            break;
        default:
            cell.effect = fx_E;
            cell.param = static_cast<std::uint8_t>((draw.chance(50) ? 0xA0 : 0xB0) | draw.between(1, 15));
            break;
        }
        break;
    }
}

}  // namespace oracle
