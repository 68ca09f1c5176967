// Modules on the song's flow: orders, jumps, breaks, loops, delays, tempo.
#include "tools/oracle/corpus.h"

namespace corpus {

namespace {

constexpr std::uint8_t fx_B = 0x0B, fx_D = 0x0D, fx_E = 0x0E, fx_F = 0x0F, fx_G = 16, fx_H = 17, fx_K = 20;

// Two patterns, each with the bed and a note in channel 1 every 4 rows.
xmwriter::Module two_patterns(int rows = 16) {
    xmwriter::Module m = base(4, rows);
    const int second = add_pattern(m, rows);
    m.orders = {0, 1, 0, 1};
    for (int p = 0; p <= second; ++p) {
        bed(m, p);
        for (int r = 0; r < rows; r += 4)
            put(m, r, 1, {static_cast<std::uint8_t>(A3 + r / 4 + p * 5), pluck, 0, 0, 0}, p);
    }
    return m;
}

// One flow case: cells put into the two-pattern song, and anything else it changes.
struct Put {
    int row, channel;
    xmwriter::Cell cell;
    int pattern = 0;
};
struct FlowCase {
    const char* name;
    std::vector<Put> puts;
    void (*tweak)(xmwriter::Module&) = nullptr;
};

const FlowCase flow_cases[] = {
    {"flow_plain", {}},
    {"flow_speed_tempo",
     {{4, 2, {0, 0, 0, fx_F, 0x03}},
      {8, 2, {0, 0, 0, fx_F, 0xA0}},
      {2, 3, {0, 0, 0, fx_F, 0x40}, 1}}},
    {"flow_position_jump",
     {{6, 3, {0, 0, 0, fx_B, 0x03}},
      {5, 3, {0, 0, 0, fx_B, 0x02}, 1}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 1, 0, 1}; }},
    {"flow_pattern_break",
     {{6, 3, {0, 0, 0, fx_D, 0x10}},
      {9, 2, {0, 0, 0, fx_D, 0x05}, 1}}},
    {"flow_jump_and_break",
     {{6, 2, {0, 0, 0, fx_B, 0x03}},
      {6, 3, {0, 0, 0, fx_D, 0x07}},
      {5, 2, {0, 0, 0, fx_D, 0x03}, 1},
      {5, 3, {0, 0, 0, fx_B, 0x03}, 1}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 1, 1}; }},
    {"flow_jump_past_end",
     {{3, 2, {0, 0, 0, fx_B, 0x40}}}},
    {"flow_restart_position",
     {},
     [](xmwriter::Module& m) { m.restart_position = 1; }},
    {"loop_basic",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x62}}}},
    {"loop_two_channels",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x61}},
      {8, 3, {0, 0, 0, fx_E, 0x60}},
      {10, 3, {0, 0, 0, fx_E, 0x62}}}},
    // The loop row set in one pattern, the repeat in the next.
    {"loop_start_across_patterns",
     {{12, 2, {0, 0, 0, fx_E, 0x60}},
      {3, 2, {0, 0, 0, fx_E, 0x62}, 1}}},
    // Without E60 the loop starts at row 0.
    {"loop_without_start",
     {{5, 2, {0, 0, 0, fx_E, 0x62}, 1}}},
    // Two channels whose loops overlap.
    {"loop_overlapping",
     {{0, 2, {0, 0, 0, fx_E, 0x60}},
      {4, 2, {0, 0, 0, fx_E, 0x61}},
      {2, 3, {0, 0, 0, fx_E, 0x60}},
      {6, 3, {0, 0, 0, fx_E, 0x61}}}},
    // The second E61 of one channel restarts the count the first one has
    // just used up: rows 0..4 repeat for ever.
    {"loop_endless",
     {{0, 2, {0, 0, 0, fx_E, 0x60}},
      {2, 2, {0, 0, 0, fx_E, 0x61}},
      {4, 2, {0, 0, 0, fx_E, 0x61}}}},
    {"loop_with_break",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {6, 2, {0, 0, 0, fx_E, 0x62}},
      {6, 3, {0, 0, 0, fx_D, 0x04}}}},
    // A loop ending on the pattern's last row.
    {"loop_last_row",
     {{10, 2, {0, 0, 0, fx_E, 0x60}},
      {15, 2, {0, 0, 0, fx_E, 0x61}}}},
    {"pattern_delay",
     {{4, 2, {0, 0, 0, fx_E, 0xE2}},
      {8, 2, {0, 0, 0, fx_E, 0xE1}},
      {8, 1, {C5, pluck, 0, 0x0A, 0x04}}}},
    // A pattern delay beside a note delay, a retrigger and a slide.
    {"pattern_delay_with_effects",
     {{4, 2, {0, 0, 0, fx_E, 0xE1}},
      {4, 1, {C5, lead, 0, fx_E, 0xD3}},
      {4, 3, {E4, lead, 0, fx_E, 0x92}},
      {8, 2, {0, 0, 0, fx_E, 0xE2}},
      {8, 1, {G4, lead, 0, 0x01, 0x08}},
      {8, 3, {0, 0, 0, fx_E, 0xC3}}}},
    {"pattern_delay_in_loop",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {4, 2, {0, 0, 0, fx_E, 0x61}},
      {4, 3, {0, 0, 0, fx_E, 0xE1}}}},
    // A pattern delay on the row of a break, a jump, a loop start.
    {"pattern_delay_with_break",
     {{4, 2, {0, 0, 0, fx_E, 0xE2}},
      {4, 3, {0, 0, 0, fx_D, 0x06}}}},
    {"pattern_delay_with_jump",
     {{6, 3, {0, 0, 0, fx_B, 0x03}},
      {6, 2, {0, 0, 0, fx_E, 0xE1}}}},
    {"pattern_delay_at_loop_start",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {2, 3, {0, 0, 0, fx_E, 0xE1}},
      {5, 2, {0, 0, 0, fx_E, 0x61}}}},
    {"global_volume_timing",
     {{0, 3, {0, 0, 0, fx_G, 0x20}},
      {4, 0, {E4, lead, 0, 0, 0}},
      {4, 3, {0, 0, 0, fx_G, 0x40}},
      {8, 2, {0, 0, 0, fx_G, 0x10}},
      {8, 0, {G4, lead, 0, 0, 0}}}},
    {"global_volume_slide",
     {{2, 3, {0, 0, 0, fx_H, 0x04}},
      {3, 3, {0, 0, 0, fx_H, 0x00}},
      {8, 3, {0, 0, 0, fx_H, 0x20}},
      {9, 3, {0, 0, 0, fx_H, 0x00}}}},
    // After a loop the next pattern starts at its loop row, unless a later
    // E60 (in any channel), a break or a jump set another.
    {"loop_row_then_e60_other_channel",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x61}},
      {8, 3, {0, 0, 0, fx_E, 0x60}}}},
    {"loop_row_then_e60_same_channel",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x61}},
      {8, 2, {0, 0, 0, fx_E, 0x60}}}},
    {"loop_row_after_e60_other_channel",
     {{1, 3, {0, 0, 0, fx_E, 0x60}},
      {2, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x61}}}},
    {"loop_start_alone",
     {{8, 3, {0, 0, 0, fx_E, 0x60}}}},
    {"loop_row_then_break_to_0",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x61}},
      {10, 3, {0, 0, 0, fx_D, 0x00}}}},
    {"loop_row_then_jump",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x61}},
      {10, 3, {0, 0, 0, fx_B, 0x01}}}},
    {"loop_two_in_a_row",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {4, 2, {0, 0, 0, fx_E, 0x61}},
      {7, 2, {0, 0, 0, fx_E, 0x60}},
      {9, 2, {0, 0, 0, fx_E, 0x62}}}},
    {"loop_nested_two_channels",
     {{1, 2, {0, 0, 0, fx_E, 0x60}},
      {3, 3, {0, 0, 0, fx_E, 0x60}},
      {5, 3, {0, 0, 0, fx_E, 0x61}},
      {7, 2, {0, 0, 0, fx_E, 0x61}}}},
    {"loop_nested_one_channel",
     {{1, 2, {0, 0, 0, fx_E, 0x60}},
      {3, 2, {0, 0, 0, fx_E, 0x60}},
      {5, 2, {0, 0, 0, fx_E, 0x61}},
      {7, 2, {0, 0, 0, fx_E, 0x61}}}},
    {"loop_end_beside_break_right",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {6, 2, {0, 0, 0, fx_E, 0x61}},
      {6, 3, {0, 0, 0, fx_D, 0x04}}}},
    {"loop_end_beside_break_left",
     {{2, 3, {0, 0, 0, fx_E, 0x60}},
      {6, 3, {0, 0, 0, fx_E, 0x61}},
      {6, 2, {0, 0, 0, fx_D, 0x04}}}},
    {"loop_end_beside_jump",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {6, 2, {0, 0, 0, fx_E, 0x61}},
      {6, 3, {0, 0, 0, fx_B, 0x01}}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 0, 1}; }},
    {"loop_end_beside_delay",
     {{2, 2, {0, 0, 0, fx_E, 0x60}},
      {6, 2, {0, 0, 0, fx_E, 0x61}},
      {6, 3, {0, 0, 0, fx_E, 0xE2}}}},
    {"break_left_of_a_loop_start",
     {{6, 2, {0, 0, 0, fx_D, 0x03}},
      {6, 3, {0, 0, 0, fx_E, 0x60}}}},
    {"break_twice_in_a_row",
     {{6, 2, {0, 0, 0, fx_D, 0x04}},
      {6, 3, {0, 0, 0, fx_D, 0x08}}}},
    {"jump_twice_in_a_row",
     {{6, 2, {0, 0, 0, fx_B, 0x02}},
      {6, 3, {0, 0, 0, fx_B, 0x01}}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 0, 1}; }},
    {"break_then_jump_in_a_row",
     {{6, 2, {0, 0, 0, fx_D, 0x05}},
      {6, 3, {0, 0, 0, fx_B, 0x02}}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 1, 0}; }},
    {"jump_then_break_in_a_row",
     {{6, 2, {0, 0, 0, fx_B, 0x02}},
      {6, 3, {0, 0, 0, fx_D, 0x05}}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 1, 0}; }},
    {"break_beside_delay_and_loop_start",
     {{6, 2, {0, 0, 0, fx_E, 0x60}},
      {6, 3, {0, 0, 0, fx_D, 0x03}},
      {6, 1, {0, 0, 0, fx_E, 0xE1}}}},
    // Break rows written as hexadecimal digits, or past 63.
    {"break_row_not_decimal",
     {{6, 2, {0, 0, 0, fx_D, 0x1A}},
      {3, 2, {0, 0, 0, fx_D, 0x0F}, 1}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 0, 1}; }},
    {"break_row_past_63",
     {{6, 2, {0, 0, 0, fx_D, 0x64}},
      {3, 2, {0, 0, 0, fx_D, 0x99}, 1}}},
    {"break_on_the_last_order_with_a_restart_position",
     {{6, 2, {0, 0, 0, fx_D, 0x03}, 1}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 0, 1}; m.restart_position = 2; }},
    {"jump_to_its_own_order_beside_a_break",
     {{6, 2, {0, 0, 0, fx_B, 0x01}, 1},
      {6, 3, {0, 0, 0, fx_D, 0x09}, 1}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 0}; }},
    {"jump_back_beside_a_loop_start",
     {{2, 2, {0, 0, 0, fx_E, 0x60}, 1},
      {9, 2, {0, 0, 0, fx_E, 0x61}, 1},
      {9, 3, {0, 0, 0, fx_B, 0x00}, 1}},
     [](xmwriter::Module& m) { m.orders = {0, 1, 1}; }},
    {"key_off_at_tick",
     {{2, 1, {C5, lead, 0, fx_K, 0x03}},
      {6, 1, {E4, pad, 0, 0, 0}},
      {8, 1, {0, 0, 0, fx_K, 0x02}},
      {10, 1, {G4, pad, 0, fx_K, 0x00}}}},
    {"key_off_without_envelope",
     {{2, 1, {C5, lead, 0, 0, 0}},
      {4, 1, {xmwriter::key_off, 0, 0, 0, 0}},
      {6, 1, {C5, lead, 0, 0, 0}},
      {7, 1, {xmwriter::key_off, lead, 0, 0, 0}},
      {8, 1, {E4, 0, 0, 0, 0}}}},
    {"key_off_with_envelope",
     {{1, 1, {C5, pad, 0, 0, 0}},
      {6, 1, {xmwriter::key_off, 0, 0, 0, 0}},
      {9, 1, {E4, pad, 0, 0, 0}},
      {12, 1, {xmwriter::key_off, 0, 0x20, 0, 0}}}},
    {"flow_fast_start",
     {},
     [](xmwriter::Module& m) { m.default_tempo = 3; m.default_bpm = 200; }},
    {"flow_amiga_table",
     {{2, 2, {E4, lead, 0, 0, 0}}},
     [](xmwriter::Module& m) { m.flags = 0; }},
};

}  // namespace

Entries flow_modules() {
    Entries e;
    for (const FlowCase& c : flow_cases) {
        xmwriter::Module m = two_patterns();
        for (const Put& p : c.puts) put(m, p.row, p.channel, p.cell, p.pattern);
        if (c.tweak) c.tweak(m);
        e.push_back(entry(c.name, m));
    }
    return e;
}

}  // namespace corpus
