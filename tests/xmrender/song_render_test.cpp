// Where a render without a fixed length ends: the first time the song comes
// back to an order position it has already played.
#include "music/player.h"
#include "music/xm_loader.h"
#include "tools/xmrender/song_render.h"
#include "tools/xmwriter/xm_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace nolv::xm::detail;

namespace {

using Position = std::pair<int, int>;  // order, row

constexpr std::uint8_t jump = 0x0B;
constexpr std::uint8_t pattern_break = 0x0D;
constexpr std::uint8_t extended = 0x0E;

struct Rendered {
    std::vector<Position> rows;
    std::int64_t frames = 0;
    RenderEnd end = RenderEnd::write_failed;
};

// Loads the module and renders it, noting the rows and counting frames.
Rendered render(const xmwriter::Module& m, RenderLimits limits) {
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    std::string error;
    const std::optional<nolv::xm::Song> song = nolv::xm::Song::load_memory(bytes.data(), bytes.size(), &error);
    Rendered r;
    if (!song) {
        ADD_FAILURE() << error;
        return r;
    }
    RenderCallbacks callbacks;
    callbacks.frames = [&](const std::int16_t*, std::int32_t count) {
        r.frames += count;
        return true;
    };
    callbacks.row_start = [&](int order, int row) { r.rows.emplace_back(order, row); };
    r.end = render_song(*song, limits, callbacks);
    return r;
}

Rendered render(const xmwriter::Module& m, std::int64_t frames = -1) { return render(m, RenderLimits{frames}); }

// orders.size() orders over patterns of `rows` rows each (one per distinct order entry).
xmwriter::Module module_of(std::vector<std::uint8_t> orders, int patterns, int rows) {
    xmwriter::Module m;
    m.channel_count = 2;
    m.orders = std::move(orders);
    m.default_tempo = 2;
    m.default_bpm = 125;
    for (int p = 0; p < patterns; ++p) m.patterns.push_back(xmwriter::make_pattern(rows, 2));
    return m;
}

std::vector<Position> rows_of(std::initializer_list<std::pair<int, int>> orders_and_rows) {
    std::vector<Position> out;
    for (auto [order, rows] : orders_and_rows)
        for (int r = 0; r < rows; ++r) out.emplace_back(order, r);
    return out;
}

// 125 BPM at 44100 Hz: 882 frames a tick.
constexpr std::int64_t frames_per_tick = 882;

TEST(SongRender, StopsAtTheWrapToTheRestartPosition) {
    const Rendered r = render(module_of({0, 1, 0}, 2, 3));
    EXPECT_EQ(r.end, RenderEnd::song_repeats);
    EXPECT_EQ(r.rows, rows_of({{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(r.frames, 9 * 2 * frames_per_tick);
}

TEST(SongRender, RestartBeyondTheStartStillEndsAtTheWrap) {
    xmwriter::Module m = module_of({0, 0, 0}, 1, 2);
    m.restart_position = 1;
    EXPECT_EQ(render(m).rows, rows_of({{0, 2}, {1, 2}, {2, 2}}));
}

TEST(SongRender, JumpsAndBreaks) {
    struct Case {
        const char* name;
        int order, row;  // where the effect sits
        std::uint8_t effect, param;
        std::vector<Position> expected;
    };
    const std::vector<Case> cases = {
        {"backward jump", 2, 1, jump, 0x01, rows_of({{0, 3}, {1, 3}, {2, 2}})},
        {"jump to itself", 1, 0, jump, 0x01, rows_of({{0, 3}, {1, 1}})},
        {"forward jump", 0, 1, jump, 0x02, rows_of({{0, 2}, {2, 3}})},
        {"break into the next order", 0, 0, pattern_break, 0x02,
         [] {
             auto v = rows_of({{0, 1}});
             v.emplace_back(1, 2);
             for (auto p : rows_of({{2, 3}})) v.push_back(p);
             return v;
         }()},
    };
    for (const Case& c : cases) {
        xmwriter::Module m = module_of({0, 1, 2}, 3, 3);
        m.patterns[c.order].at(c.row, 1) = {0, 0, 0, c.effect, c.param};
        const Rendered r = render(m);
        EXPECT_EQ(r.end, RenderEnd::song_repeats) << c.name;
        EXPECT_EQ(r.rows, c.expected) << c.name;
    }
}

TEST(SongRender, PatternLoopInsideOnePatternGoesOn) {
    xmwriter::Module m = module_of({0, 1}, 2, 3);
    m.patterns[0].at(0, 0) = {0, 0, 0, extended, 0x60};  // loop start
    m.patterns[0].at(1, 0) = {0, 0, 0, extended, 0x62};  // two more times
    const Rendered r = render(m);
    EXPECT_EQ(r.end, RenderEnd::song_repeats);
    const std::vector<Position> expected = {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0},
                                            {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    EXPECT_EQ(r.rows, expected);
}

// Pattern loops that can never end (the second E61 restarts the count the
// first has just used up) end the render where the loop state first
// repeats, as a repeat of the song does, in both profiles.
TEST(SongRender, PatternLoopsThatNeverEndEndTheRender) {
    xmwriter::Module m = module_of({0, 1}, 2, 6);
    m.patterns[0].at(0, 0) = {0, 0, 0, extended, 0x60};
    m.patterns[0].at(1, 0) = {0, 0, 0, extended, 0x61};
    m.patterns[0].at(2, 0) = {0, 0, 0, extended, 0x61};
    const std::vector<Position> expected = {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 2}};
    for (const nolv::xm::Profile profile : {nolv::xm::Profile::show, nolv::xm::Profile::tracker}) {
        RenderLimits limits;
        limits.profile = profile;
        const Rendered r = render(m, limits);
        EXPECT_EQ(r.end, RenderEnd::song_repeats);
        EXPECT_EQ(r.rows, expected);
    }
}

// --loops N plays the loop N more times; a pass ends where the song comes
// back to the order its loop begins with.
TEST(SongRender, LoopsPlayTheLoopAgain) {
    RenderLimits twice;
    twice.loops = 1;
    Rendered r = render(module_of({0, 1, 0}, 2, 3), twice);
    EXPECT_EQ(r.end, RenderEnd::song_repeats);
    std::vector<Position> two_passes = rows_of({{0, 3}, {1, 3}, {2, 3}});
    const std::vector<Position> one = two_passes;
    two_passes.insert(two_passes.end(), one.begin(), one.end());
    EXPECT_EQ(r.rows, two_passes);
    EXPECT_EQ(r.frames, 2 * 9 * 2 * frames_per_tick);

    xmwriter::Module restart = module_of({0, 0, 0}, 1, 2);
    restart.restart_position = 1;
    RenderLimits three;
    three.loops = 2;
    EXPECT_EQ(render(restart, three).rows, rows_of({{0, 2}, {1, 2}, {2, 2}, {1, 2}, {2, 2}, {1, 2}, {2, 2}}));
}

// --start-order begins there; the render goes round once, through the wrap,
// up to the first order position played again.
TEST(SongRender, StartOrderBeginsThereAndGoesRoundOnce) {
    RenderLimits from_two;
    from_two.start_order = 2;
    const Rendered r = render(module_of({0, 1, 0, 1}, 2, 2), from_two);
    EXPECT_EQ(r.end, RenderEnd::song_repeats);
    EXPECT_EQ(r.rows, rows_of({{2, 2}, {3, 2}, {0, 2}, {1, 2}}));
}

// At half the rate every tick has half the frames; the rows are the same.
TEST(SongRender, RateSetsTheFramesOfEveryTick) {
    RenderLimits half;
    half.rate = 22050;
    const Rendered r = render(module_of({0, 1, 0}, 2, 3), half);
    EXPECT_EQ(r.rows, rows_of({{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(r.frames, 9 * 2 * (frames_per_tick / 2));
}

TEST(SongRender, FixedLengthRendersExactlyThatMuchThroughRepeats) {
    const std::int64_t frames = 10 * 2 * frames_per_tick + 123;
    const Rendered r = render(module_of({0}, 1, 2), frames);
    EXPECT_EQ(r.end, RenderEnd::length_reached);
    EXPECT_EQ(r.frames, frames);
    ASSERT_EQ(r.rows.size(), 11u);
    EXPECT_EQ(r.rows[4], Position(0, 0));
}

TEST(SongRender, NeverRepeatingSongStopsAtTheCap) {
    // Speed 31 at 32 BPM: 3445 frames a tick, so a 256-order song of 64-row
    // patterns lasts far beyond 20 minutes before it wraps.
    xmwriter::Module m = module_of(std::vector<std::uint8_t>(256, 0), 1, 64);
    m.default_tempo = 31;
    m.default_bpm = 32;
    for (int i = 0; i < 256; ++i) m.orders[i] = static_cast<std::uint8_t>(i);
    const Rendered r = render(m);
    EXPECT_EQ(r.end, RenderEnd::cap_reached);
    EXPECT_EQ(r.frames, render_cap_frames);
}

TEST(SongRender, SamplesEqualTheOfflinePlayersBlocks) {
    // Notes with a looping sample and a tempo change, so ticks change length.
    xmwriter::Module m = module_of({0, 1}, 2, 8);
    xmwriter::Instrument ins;
    xmwriter::Sample s;
    s.sixteen_bit = true;
    for (int i = 0; i < 200; ++i) s.pcm.push_back(static_cast<std::int16_t>((i * 331) % 20000 - 10000));
    s.loop = xmwriter::LoopType::forward;
    s.loop_start = 50;
    s.loop_length = 150;
    ins.samples = {s};
    m.instruments = {ins};
    m.patterns[0].at(0, 0) = {49, 1, 0, 0, 0};
    m.patterns[0].at(2, 1) = {56, 1, 0x30, 0x0F, 0x50};
    m.patterns[1].at(3, 0) = {61, 1, 0, 0x04, 0x44};

    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    std::string error;
    XmSong* song = xm_load_memory(bytes.data(), bytes.size(), &error);
    ASSERT_NE(song, nullptr) << error;
    std::vector<std::int16_t> by_ticks;
    RenderCallbacks callbacks;
    callbacks.frames = [&](const std::int16_t* f, std::int32_t count) {
        by_ticks.insert(by_ticks.end(), f, f + 2 * count);
        return true;
    };
    const std::int64_t frames = 3 * render_rate;
    render_song(*nolv::xm::Song::load_memory(bytes.data(), bytes.size()), RenderLimits{frames}, callbacks);

    XmPlayer player(*song, render_rate);
    std::vector<std::int16_t> by_blocks(static_cast<std::size_t>(frames) * 2);
    for (std::int64_t done = 0; done < frames; done += 884) {
        const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(884, frames - done));
        player.render(by_blocks.data() + done * 2, n);
    }
    xm_free(song);
    ASSERT_EQ(by_ticks.size(), by_blocks.size());
    EXPECT_TRUE(by_ticks == by_blocks);
    int loud = 0;
    for (std::int16_t v : by_ticks) loud += v != 0;
    EXPECT_GT(loud, frames / 2);  // the notes do sound
}

}  // namespace
