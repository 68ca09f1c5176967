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
        for (int r = 0; r < rows; r += 4) put(m, r, 1, {static_cast<std::uint8_t>(A3 + r / 4 + p * 5), pluck, 0, 0, 0}, p);
    }
    return m;
}

}  // namespace

Entries flow_modules() {
    Entries e;
    e.push_back(entry("flow_plain", two_patterns()));
    {
        auto m = two_patterns();
        put(m, 4, 2, {0, 0, 0, fx_F, 0x03});
        put(m, 8, 2, {0, 0, 0, fx_F, 0xA0});
        put(m, 2, 3, {0, 0, 0, fx_F, 0x40}, 1);
        e.push_back(entry("flow_speed_tempo", m));
    }
    {
        auto m = two_patterns();
        put(m, 6, 3, {0, 0, 0, fx_B, 0x03});
        put(m, 5, 3, {0, 0, 0, fx_B, 0x02}, 1);
        m.orders = {0, 1, 1, 0, 1};
        e.push_back(entry("flow_position_jump", m));
    }
    {
        auto m = two_patterns();
        put(m, 6, 3, {0, 0, 0, fx_D, 0x10});
        put(m, 9, 2, {0, 0, 0, fx_D, 0x05}, 1);
        e.push_back(entry("flow_pattern_break", m));
    }
    {
        auto m = two_patterns();
        put(m, 6, 2, {0, 0, 0, fx_B, 0x03});
        put(m, 6, 3, {0, 0, 0, fx_D, 0x07});
        put(m, 5, 2, {0, 0, 0, fx_D, 0x03}, 1);
        put(m, 5, 3, {0, 0, 0, fx_B, 0x03}, 1);
        m.orders = {0, 1, 1, 1};
        e.push_back(entry("flow_jump_and_break", m));
    }
    {
        auto m = two_patterns();
        put(m, 3, 2, {0, 0, 0, fx_B, 0x40});
        e.push_back(entry("flow_jump_past_end", m));
    }
    {
        auto m = two_patterns();
        m.restart_position = 1;
        e.push_back(entry("flow_restart_position", m));
    }
    {
        auto m = two_patterns();
        put(m, 2, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 5, 2, {0, 0, 0, fx_E, 0x62});
        e.push_back(entry("loop_basic", m));
    }
    {
        auto m = two_patterns();
        put(m, 2, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 5, 2, {0, 0, 0, fx_E, 0x61});
        put(m, 8, 3, {0, 0, 0, fx_E, 0x60});
        put(m, 10, 3, {0, 0, 0, fx_E, 0x62});
        e.push_back(entry("loop_two_channels", m));
    }
    {
        // The loop row set in one pattern, the repeat in the next.
        auto m = two_patterns();
        put(m, 12, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 3, 2, {0, 0, 0, fx_E, 0x62}, 1);
        e.push_back(entry("loop_start_across_patterns", m));
    }
    {
        // Without E60 the loop starts at row 0.
        auto m = two_patterns();
        put(m, 5, 2, {0, 0, 0, fx_E, 0x62}, 1);
        e.push_back(entry("loop_without_start", m));
    }
    {
        // Two channels whose loops overlap.
        auto m = two_patterns();
        put(m, 0, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 4, 2, {0, 0, 0, fx_E, 0x61});
        put(m, 2, 3, {0, 0, 0, fx_E, 0x60});
        put(m, 6, 3, {0, 0, 0, fx_E, 0x61});
        e.push_back(entry("loop_overlapping", m));
    }
    {
        // The second E61 of one channel restarts the count the first one has
        // just used up: rows 0..4 repeat for ever.
        auto m = two_patterns();
        put(m, 0, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 2, 2, {0, 0, 0, fx_E, 0x61});
        put(m, 4, 2, {0, 0, 0, fx_E, 0x61});
        e.push_back(entry("loop_endless", m));
    }
    {
        auto m = two_patterns();
        put(m, 2, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 6, 2, {0, 0, 0, fx_E, 0x62});
        put(m, 6, 3, {0, 0, 0, fx_D, 0x04});
        e.push_back(entry("loop_with_break", m));
    }
    {
        // A loop ending on the pattern's last row.
        auto m = two_patterns();
        put(m, 10, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 15, 2, {0, 0, 0, fx_E, 0x61});
        e.push_back(entry("loop_last_row", m));
    }
    {
        auto m = two_patterns();
        put(m, 4, 2, {0, 0, 0, fx_E, 0xE2});
        put(m, 8, 2, {0, 0, 0, fx_E, 0xE1});
        put(m, 8, 1, {C5, pluck, 0, 0x0A, 0x04});
        e.push_back(entry("pattern_delay", m));
    }
    {
        // A pattern delay beside a note delay, a retrigger and a slide.
        auto m = two_patterns();
        put(m, 4, 2, {0, 0, 0, fx_E, 0xE1});
        put(m, 4, 1, {C5, lead, 0, fx_E, 0xD3});
        put(m, 4, 3, {E4, lead, 0, fx_E, 0x92});
        put(m, 8, 2, {0, 0, 0, fx_E, 0xE2});
        put(m, 8, 1, {G4, lead, 0, 0x01, 0x08});
        put(m, 8, 3, {0, 0, 0, fx_E, 0xC3});
        e.push_back(entry("pattern_delay_with_effects", m));
    }
    {
        auto m = two_patterns();
        put(m, 2, 2, {0, 0, 0, fx_E, 0x60});
        put(m, 4, 2, {0, 0, 0, fx_E, 0x61});
        put(m, 4, 3, {0, 0, 0, fx_E, 0xE1});
        e.push_back(entry("pattern_delay_in_loop", m));
    }
    {
        auto m = two_patterns();
        put(m, 0, 3, {0, 0, 0, fx_G, 0x20});
        put(m, 4, 0, {E4, lead, 0, 0, 0});
        put(m, 4, 3, {0, 0, 0, fx_G, 0x40});
        put(m, 8, 2, {0, 0, 0, fx_G, 0x10});
        put(m, 8, 0, {G4, lead, 0, 0, 0});
        e.push_back(entry("global_volume_timing", m));
    }
    {
        auto m = two_patterns();
        put(m, 2, 3, {0, 0, 0, fx_H, 0x04});
        put(m, 3, 3, {0, 0, 0, fx_H, 0x00});
        put(m, 8, 3, {0, 0, 0, fx_H, 0x20});
        put(m, 9, 3, {0, 0, 0, fx_H, 0x00});
        e.push_back(entry("global_volume_slide", m));
    }
    {
        auto m = two_patterns();
        put(m, 2, 1, {C5, lead, 0, fx_K, 0x03});
        put(m, 6, 1, {E4, pad, 0, 0, 0});
        put(m, 8, 1, {0, 0, 0, fx_K, 0x02});
        put(m, 10, 1, {G4, pad, 0, fx_K, 0x00});
        e.push_back(entry("key_off_at_tick", m));
    }
    {
        auto m = two_patterns();
        put(m, 2, 1, {C5, lead, 0, 0, 0});
        put(m, 4, 1, {xmwriter::key_off, 0, 0, 0, 0});
        put(m, 6, 1, {C5, lead, 0, 0, 0});
        put(m, 7, 1, {xmwriter::key_off, lead, 0, 0, 0});
        put(m, 8, 1, {E4, 0, 0, 0, 0});
        e.push_back(entry("key_off_without_envelope", m));
    }
    {
        auto m = two_patterns();
        put(m, 1, 1, {C5, pad, 0, 0, 0});
        put(m, 6, 1, {xmwriter::key_off, 0, 0, 0, 0});
        put(m, 9, 1, {E4, pad, 0, 0, 0});
        put(m, 12, 1, {xmwriter::key_off, 0, 0x20, 0, 0});
        e.push_back(entry("key_off_with_envelope", m));
    }
    {
        auto m = two_patterns();
        m.default_tempo = 3;
        m.default_bpm = 200;
        e.push_back(entry("flow_fast_start", m));
    }
    {
        auto m = two_patterns();
        m.flags = 0;
        put(m, 2, 2, {E4, lead, 0, 0, 0});
        e.push_back(entry("flow_amiga_table", m));
    }
    return e;
}

}  // namespace corpus
