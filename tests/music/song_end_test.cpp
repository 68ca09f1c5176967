// Where a pass through the song ends: the show's player ends it when the
// song enters an order position a second time; the tracker when it comes to
// a row it has played, by entering a position or going on to the next row,
// while the rows a pattern loop repeats count as new.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "nolv/xm.h"
#include "support/case_name.h"
#include "tools/xmwriter/xm_writer.h"

namespace {

using Rows = std::vector<std::pair<int, int>>;  // (order, row) of each row start

struct Put {
    int pattern, row, channel;
    xmwriter::Cell cell;
};

struct SongEndCase {
    const char* name;
    std::vector<std::uint8_t> orders;  // of 4-row patterns 0 .. the highest named
    std::vector<Put> puts;
    Rows tracker;
    Rows show;
};

constexpr std::uint8_t fx_B = 0x0B, fx_D = 0x0D, fx_E = 0x0E;

std::vector<std::uint8_t> module_of(const SongEndCase& c) {
    xmwriter::Module m;
    m.channel_count = 2;
    m.default_tempo = 1;
    m.orders = c.orders;
    int patterns = 0;
    for (std::uint8_t o : c.orders) patterns = std::max(patterns, o + 1);
    for (int p = 0; p < patterns; ++p) m.patterns.push_back(xmwriter::make_pattern(4, 2));
    xmwriter::Instrument& ins = m.instruments.emplace_back();
    xmwriter::Sample& s = ins.samples.emplace_back();
    s.pcm.assign(64, 20);
    s.loop = xmwriter::LoopType::forward;
    s.loop_length = 64;
    m.patterns[0].at(0, 0) = {xmwriter::note_of(4, 0), 1, 0, 0, 0};
    for (const Put& p : c.puts) m.patterns[static_cast<std::size_t>(p.pattern)].at(p.row, p.channel) = p.cell;
    return xmwriter::write_xm(m);
}

Rows rows_of_one_pass(const std::vector<std::uint8_t>& bytes, int profile) {
    nolv_xm_song* song = nullptr;
    nolv_xm_player* player = nullptr;
    EXPECT_EQ(nolv_xm_song_load_memory(bytes.data(), bytes.size(), &song, nullptr), NOLV_XM_OK);
    EXPECT_EQ(nolv_xm_player_create(song, 44100, profile, &player), NOLV_XM_OK);
    Rows rows;
    if (player) {
        nolv_xm_player_set_row_callback(
            player,
            [](void* user, int order, int row, std::int64_t) { static_cast<Rows*>(user)->emplace_back(order, row); },
            &rows);
        std::vector<float> block(2 * 4096);
        for (int i = 0; i < 100 && nolv_xm_render_float(player, block.data(), 4096) > 0; ++i) {
        }
    }
    nolv_xm_player_free(player);
    nolv_xm_song_free(song);
    return rows;
}

const SongEndCase song_end_cases[] = {
    {"jump to its own order beside a break, to a row not played",
     {0, 1},
     {{1, 1, 0, {0, 0, 0, fx_B, 1}}, {1, 1, 1, {0, 0, 0, fx_D, 0x03}}},
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 3}},
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}}},
    {"break back into an order played, to a row not played",
     {0, 1},
     {{0, 1, 1, {0, 0, 0, fx_D, 0x00}}, {1, 1, 0, {0, 0, 0, fx_B, 0}}, {1, 1, 1, {0, 0, 0, fx_D, 0x03}}},
     {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 3}},
     {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    {"the next row already played ends the pass",
     {0, 1, 2},
     {{0, 0, 1, {0, 0, 0, fx_D, 0x02}}, {2, 0, 0, {0, 0, 0, fx_B, 1}}, {2, 0, 1, {0, 0, 0, fx_D, 0x00}}},
     {{0, 0}, {1, 2}, {1, 3}, {2, 0}, {1, 0}, {1, 1}},
     {{0, 0}, {1, 2}, {1, 3}, {2, 0}}},
    {"the rows a loop repeats, and the rows after them, are new",
     {0},
     {{0, 1, 1, {0, 0, 0, fx_E, 0x60}}, {0, 2, 1, {0, 0, 0, fx_E, 0x61}}},
     {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 2}, {0, 3}},
     {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 2}, {0, 3}}},
};

class SongEndTest : public ::testing::TestWithParam<SongEndCase> {};

TEST_P(SongEndTest, OnePassPlaysTheseRows) {
    const SongEndCase& c = GetParam();
    const std::vector<std::uint8_t> bytes = module_of(c);
    EXPECT_EQ(rows_of_one_pass(bytes, NOLV_XM_PROFILE_TRACKER), c.tracker);
    EXPECT_EQ(rows_of_one_pass(bytes, NOLV_XM_PROFILE_SHOW), c.show);
}

INSTANTIATE_TEST_SUITE_P(Walks, SongEndTest, ::testing::ValuesIn(song_end_cases),
                         [](const auto& info) { return case_name(info.param.name); });

}  // namespace
