// The composed patterns, followed as the player follows them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "composer/song_walk.h"
#include "tools/composer/compose_song.h"
#include "tools/composer/song_timing.h"

namespace {
using namespace composer;

const xmwriter::Module& song() {
    static const xmwriter::Module m = compose_song();
    return m;
}

// (channel, instrument) pairs that start notes in a pattern.
std::set<std::pair<int, int>> voices_of(const xmwriter::Pattern& p) {
    std::set<std::pair<int, int>> out;
    for (int r = 0; r < p.rows; ++r)
        for (int ch = 0; ch < p.channels; ++ch)
            if (const xmwriter::Cell* c = p.find(r, ch); c != nullptr && c->instrument != 0)
                out.insert({ch, c->instrument});
    return out;
}

TEST(SongArrangement, SectionsChangeAtTheSceneChanges) {
    const SongWalk walk = walk_song(song());
    EXPECT_EQ(walk.timing_effects, 0);
    const double row_ms = row_start_ms(1);
    for (int scene_ms : scene_starts_ms) {
        int best = -1;
        for (std::size_t o = 0; o < walk.order_start_rows.size(); ++o) {
            const int start = walk.order_start_rows[o];
            if (start >= 0 && std::fabs(row_start_ms(start) - scene_ms) <= row_ms) best = static_cast<int>(o);
        }
        ASSERT_GT(best, 0) << "no order position starts within a row of " << scene_ms << " ms";
        const auto& before = song().patterns[song().orders[static_cast<std::size_t>(best - 1)]];
        const auto& after = song().patterns[song().orders[static_cast<std::size_t>(best)]];
        EXPECT_NE(voices_of(before), voices_of(after)) << "the arrangement does not change at " << scene_ms << " ms";
    }
}

TEST(SongArrangement, PlaysTheWholeShowBeforeStartingOver) {
    const SongWalk walk = walk_song(song());
    for (int start : walk.order_start_rows) EXPECT_GE(start, 0);
    EXPECT_GE(row_start_ms(static_cast<long>(walk.rows.size())), 245000.0);
    EXPECT_LT(row_start_ms(static_cast<long>(walk.rows.size())), 247000.0);
}

TEST(SongArrangement, GlobalVolumeIsFullAtTheStartAndGoneBeforeTheEnd) {
    const SongWalk walk = walk_song(song());
    int first_full = -1, last_silence = -1, last_note = -1;
    for (std::size_t i = 0; i < walk.rows.size(); ++i) {
        const auto& p = song().patterns[song().orders[static_cast<std::size_t>(walk.rows[i].order)]];
        for (int ch = 0; ch < p.channels; ++ch) {
            const xmwriter::Cell* c = p.find(walk.rows[i].row, ch);
            if (c == nullptr) continue;
            if (c->effect == 0x10 && c->param == 0x40 && first_full < 0) first_full = static_cast<int>(i);
            if (c->effect == 0x10 && c->param == 0) last_silence = static_cast<int>(i);
            if (c->note >= 1 && c->note <= 96) last_note = static_cast<int>(i);
        }
    }
    EXPECT_EQ(first_full, 0);
    ASSERT_GT(last_silence, 0);
    EXPECT_LT(row_start_ms(last_silence), 244000.0);
    EXPECT_LT(last_note, last_silence);
}

TEST(SongArrangement, EveryInstrumentAndEveryChannelPlaysNotes) {
    const SongWalk walk = walk_song(song());
    std::set<int> instruments, channels;
    for (const WalkedRow& w : walk.rows) {
        const auto& p = song().patterns[song().orders[static_cast<std::size_t>(w.order)]];
        for (int ch = 0; ch < p.channels; ++ch)
            if (const xmwriter::Cell* c = p.find(w.row, ch); c != nullptr && c->note >= 1 && c->note <= 96) {
                channels.insert(ch);
                if (c->instrument != 0) instruments.insert(c->instrument);
            }
    }
    EXPECT_EQ(instruments.size(), 11u);
    EXPECT_EQ(*instruments.begin(), 1);
    EXPECT_EQ(*instruments.rbegin(), 11);
    EXPECT_EQ(channels.size(), 20u);
}

TEST(SongArrangement, UsesThePlayersEffects) {
    struct Feature {
        const char* name;
        bool (*match)(const xmwriter::Cell&);
    };
    static const Feature features[] = {
        {"arpeggio", [](const xmwriter::Cell& c) { return c.effect == 0 && c.param != 0; }},
        {"portamento up", [](const xmwriter::Cell& c) { return c.effect == 1; }},
        {"portamento down", [](const xmwriter::Cell& c) { return c.effect == 2; }},
        {"tone portamento", [](const xmwriter::Cell& c) { return c.effect == 3; }},
        {"vibrato", [](const xmwriter::Cell& c) { return c.effect == 4; }},
        {"tremolo", [](const xmwriter::Cell& c) { return c.effect == 7; }},
        {"set panning", [](const xmwriter::Cell& c) { return c.effect == 8; }},
        {"sample offset", [](const xmwriter::Cell& c) { return c.effect == 9 && c.param != 0; }},
        {"volume slide", [](const xmwriter::Cell& c) { return c.effect == 0xA; }},
        {"volume-column slide", [](const xmwriter::Cell& c) { return c.volume >= 0x60 && c.volume <= 0x7F; }},
        {"volume-column panning", [](const xmwriter::Cell& c) { return c.volume >= 0xD0 && c.volume <= 0xEF; }},
        {"pattern break", [](const xmwriter::Cell& c) { return c.effect == 0xD; }},
        {"pattern loop",
         [](const xmwriter::Cell& c) { return c.effect == 0xE && (c.param >> 4) == 6 && (c.param & 15) != 0; }},
        {"retrigger", [](const xmwriter::Cell& c) { return c.effect == 0xE && (c.param >> 4) == 9; }},
        {"note delay", [](const xmwriter::Cell& c) { return c.effect == 0xE && (c.param >> 4) == 0xD; }},
        {"global volume", [](const xmwriter::Cell& c) { return c.effect == 0x10; }},
        {"global volume slide", [](const xmwriter::Cell& c) { return c.effect == 0x11; }},
        {"panning slide", [](const xmwriter::Cell& c) { return c.effect == 0x19; }},
        {"multi retrig", [](const xmwriter::Cell& c) { return c.effect == 0x1B; }},
        {"key off", [](const xmwriter::Cell& c) { return c.note == xmwriter::key_off; }},
    };
    const SongWalk walk = walk_song(song());
    for (const Feature& f : features) {
        bool seen = false;
        for (const WalkedRow& w : walk.rows) {
            const auto& p = song().patterns[song().orders[static_cast<std::size_t>(w.order)]];
            for (int ch = 0; ch < p.channels && !seen; ++ch)
                if (const xmwriter::Cell* c = p.find(w.row, ch); c != nullptr && f.match(*c)) seen = true;
            if (seen) break;
        }
        EXPECT_TRUE(seen) << f.name << " is never played";
    }
}

}  // namespace
