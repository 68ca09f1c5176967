// The row walk: position jumps, pattern breaks, pattern loops and pattern
// delays, alone and in pairs on the same row (a jump beside a break, a
// loop's end beside a break, a jump or a delay, two jumps or two breaks),
// nested loops and several loops one after another in a pattern.
#include "tools/oracle/focus_families.h"

namespace oracle {

namespace {

constexpr std::uint8_t fx_jump = 0x0B, fx_break = 0x0D, fx_E = 0x0E;

// A break's decimal row, now and then one past the pattern's end.
std::uint8_t break_row(Draw& draw, const FocusPlace& place) {
    const int row = draw.chance(10) ? draw.between(place.rows, place.rows + 8) : draw.below(place.rows);
    return static_cast<std::uint8_t>((row / 10) << 4 | row % 10);
}

// An order position, now and then one past the song's end.
std::uint8_t jump_order(Draw& draw, const FocusPlace& place) {
    return static_cast<std::uint8_t>(draw.chance(10) ? place.orders : draw.below(place.orders));
}

void put_effect(xmwriter::Pattern& pattern, int row, int channel, std::uint8_t effect, std::uint8_t param) {
    xmwriter::Cell& cell = pattern.at(row, channel);
    cell.effect = effect;
    cell.param = param;
}

std::uint8_t loop_end(Draw& draw) { return static_cast<std::uint8_t>(0x60 | draw.between(1, 3)); }
std::uint8_t delay(Draw& draw) { return static_cast<std::uint8_t>(0xE0 | draw.between(1, 3)); }

// Loops in one channel, one after another, or in two channels, one inside the other.
void loops(Draw& draw, xmwriter::Pattern& pattern) {
    if (pattern.rows < 8) return;
    int rows[4];
    for (int i = 0; i < 4; ++i) rows[i] = draw.between(i * pattern.rows / 4, (i + 1) * pattern.rows / 4 - 1);
    const int a = draw.below(pattern.channels);
    const int b = pattern.channels > 1 && draw.chance(50) ? (a + 1) % pattern.channels : a;
    put_effect(pattern, rows[0], a, fx_E, 0x60);
    put_effect(pattern, rows[a == b ? 1 : 3], a, fx_E, loop_end(draw));
    put_effect(pattern, rows[a == b ? 2 : 1], b, fx_E, 0x60);
    put_effect(pattern, rows[2 + (a == b)], b, fx_E, loop_end(draw));
}

}  // namespace

void flow_cell(Draw& draw, xmwriter::Cell& cell, const FocusPlace& place) {
    switch (draw.below(7)) {
    case 0:
        cell.effect = fx_jump;
        cell.param = jump_order(draw, place);
        break;
    case 1:
        cell.effect = fx_break;
        cell.param = break_row(draw, place);
        break;
    case 2:
        cell.effect = fx_E;
        cell.param = 0x60;
        break;
    case 3:
        cell.effect = fx_E;
        cell.param = loop_end(draw);
        break;
    case 4:
        cell.effect = fx_E;
        cell.param = delay(draw);
        break;
    default:  // a note, so that there is something to hear
        cell.note = focus_note(draw);
        cell.instrument = focus_instrument(draw, place);
        break;
    }
}

// Now and then a pair of flow effects on one row, or loops.
void flow_pattern(Draw& draw, xmwriter::Pattern& pattern, const FocusPlace& place) {
    if (!draw.chance(70)) return;
    const int row = draw.between(1, pattern.rows - 1);
    const int kind = draw.below(7);
    if (kind == 6 || pattern.channels < 2) {
        loops(draw, pattern);
        return;
    }
    const int a = draw.below(pattern.channels);
    const int b = (a + draw.between(1, pattern.channels - 1)) % pattern.channels;
    switch (kind) {
    case 0:  // a jump beside a break
        put_effect(pattern, row, a, fx_jump, jump_order(draw, place));
        put_effect(pattern, row, b, fx_break, break_row(draw, place));
        break;
    case 1:  // a loop's end beside a break
    case 2:  // or beside a jump
        put_effect(pattern, draw.below(row), a, fx_E, 0x60);
        put_effect(pattern, row, a, fx_E, loop_end(draw));
        if (kind == 1)
            put_effect(pattern, row, b, fx_break, break_row(draw, place));
        else
            put_effect(pattern, row, b, fx_jump, jump_order(draw, place));
        break;
    case 3:  // a loop's end beside a pattern delay
        put_effect(pattern, draw.below(row), a, fx_E, 0x60);
        put_effect(pattern, row, a, fx_E, loop_end(draw));
        put_effect(pattern, row, b, fx_E, delay(draw));
        break;
    case 4:  // a pattern delay beside a break or a jump
        put_effect(pattern, row, a, fx_E, delay(draw));
        if (draw.chance(50))
            put_effect(pattern, row, b, fx_break, break_row(draw, place));
        else
            put_effect(pattern, row, b, fx_jump, jump_order(draw, place));
        break;
    default:  // two breaks or two jumps
        if (draw.chance(50)) {
            put_effect(pattern, row, a, fx_break, break_row(draw, place));
            put_effect(pattern, row, b, fx_break, break_row(draw, place));
        } else {
            put_effect(pattern, row, a, fx_jump, jump_order(draw, place));
            put_effect(pattern, row, b, fx_jump, jump_order(draw, place));
        }
        break;
    }
}

}  // namespace oracle
