// Portamentos: tone portamento (3xx, 5xy, the volume column's Mx) with and
// without a note, its memory (zero parameters), a new instrument number
// during it, beside a sample offset (9xx), and the plain slides 1xx/2xx.
#include "tools/oracle/focus_families.h"

namespace oracle {

namespace {

constexpr std::uint8_t fx_up = 1, fx_down = 2, fx_tone = 3, fx_tone_volume = 5, fx_offset = 9;

std::uint8_t speed(Draw& draw) { return static_cast<std::uint8_t>(draw.chance(25) ? 0 : draw.between(1, 0x40)); }

// A tone portamento in the effect column (3xx or 5xy) or the volume column (Mx).
void tone_portamento(Draw& draw, xmwriter::Cell& cell) {
    switch (draw.below(3)) {
    case 0:
        cell.effect = fx_tone;
        cell.param = speed(draw);
        break;
    case 1:
        cell.effect = fx_tone_volume;
        cell.param = static_cast<std::uint8_t>(draw.chance(50) ? draw.between(1, 8) << 4 : draw.between(1, 8));
        break;
    default: cell.volume = static_cast<std::uint8_t>(0xF0 | (draw.chance(25) ? 0 : draw.between(1, 15))); break;
    }
}

void sample_offset(Draw& draw, xmwriter::Cell& cell) {
    cell.effect = fx_offset;
    cell.param = static_cast<std::uint8_t>(draw.chance(20) ? 0 : draw.between(1, 0x24));
}

}  // namespace

void portamento_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place) {
    switch (draw.below(7)) {
    case 0:  // a plain note
        cell.note = focus_note(draw);
        if (draw.chance(70)) cell.instrument = focus_instrument(draw, place);
        if (draw.chance(25)) cell.volume = focus_set_volume(draw);
        break;
    case 1:  // a note to slide to, with or without an instrument number
    case 2:
        cell.note = focus_note(draw);
        if (draw.chance(50)) cell.instrument = focus_instrument(draw, place);
        tone_portamento(draw, cell);
        break;
    case 3:  // sliding on, now and then picking up an instrument number
        tone_portamento(draw, cell);
        if (draw.chance(25)) cell.instrument = focus_instrument(draw, place);
        break;
    case 4:  // a sample offset beside a note, a tone portamento in the volume column
        cell.note = focus_note(draw);
        if (draw.chance(60)) cell.instrument = focus_instrument(draw, place);
        if (draw.chance(50))
            cell.volume = static_cast<std::uint8_t>(0xF0 | (draw.chance(25) ? 0 : draw.between(1, 15)));
        sample_offset(draw, cell);
        break;
    case 5:  // a sample offset's memory, or an instrument number alone
        if (draw.chance(50)) {
            cell.note = focus_note(draw);
            sample_offset(draw, cell);
            cell.param = 0;
        } else {
            cell.instrument = focus_instrument(draw, place);
        }
        break;
    default:  // 1xx, 2xx
        cell.effect = draw.chance(50) ? fx_up : fx_down;
        cell.param = static_cast<std::uint8_t>(draw.chance(25) ? 0 : draw.between(1, 0x20));
        break;
    }
}

}  // namespace oracle
