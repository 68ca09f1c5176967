// Offline rendering: ticks fall at exact frame positions, whatever the
// size of the pieces the frames are asked for in.
#include <gtest/gtest.h>

#include <vector>

#include "music/mixer.h"
#include "music/offline_render.h"
#include "music/sequencer.h"
#include "song_fixture.h"

namespace {

// Two channels: a pitched note with vibrato and a slide, then a retriggered
// note on a second instrument with a ping-pong loop.
SongFixture make_song()
{
    SongFixture f(2, 3, 140);
    const int p = f.add_pattern(8);
    f.set_order({p, p});
    std::vector<int16_t> wave(3000);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<int16_t>((i * 37) % 4000 - 2000);
    const int a = f.add_instrument(f.store.add(wave, loop_forward, 100, 2800));
    const int b = f.add_instrument(f.store.add(wave, loop_pingpong, 500, 700));
    f.put(p, 0, 0, note_cell(49, a, 0, 0x4, 0x48));
    f.put(p, 2, 0, note_cell(0, 0, 0, 0xA, 0x04));
    f.put(p, 1, 1, note_cell(61, b, 0x28, 0xE, 0x91));
    f.put(p, 5, 1, note_cell(55, b, 0, 27, 0x31));
    f.put(p, 7, 0, effect_cell(0xF, 0x70));
    return f;
}

std::vector<float> render_in_pieces(int total, const std::vector<int>& pieces)
{
    SongFixture f = make_song();
    offline_start(f.song(), 44100);
    std::vector<float> out(2 * static_cast<size_t>(total));
    int done = 0;
    size_t k = 0;
    while (done < total) {
        const int n = std::min(pieces[k++ % pieces.size()], total - done);
        offline_render(f.song(), out.data() + 2 * done, n);
        done += n;
    }
    return out;
}

// A volume ramp cut by the end of a piece resumes from its level rounded to
// 1/256, so pieces may move a ramped value by a hair; ticks, notes and loops
// must land on the same frames.
TEST(OfflineRender, PieceSizesDoNotChangeTheSound)
{
    const int total = 30000;
    const std::vector<float> whole = render_in_pieces(total, {total});
    bool sound = false;
    for (float v : whole) sound = sound || v != 0.0f;
    EXPECT_TRUE(sound);
    for (const std::vector<int>& pieces : {std::vector<int>{884}, std::vector<int>{1, 1000, 7, 333}}) {
        const std::vector<float> split = render_in_pieces(total, pieces);
        ASSERT_EQ(split.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i) ASSERT_NEAR(split[i], whole[i], 0.05) << i;
    }
}

TEST(OfflineRender, TickByTickMatchesContinuousRendering)
{
    const int total = 20000;
    const std::vector<float> whole = render_in_pieces(total, {total});
    SongFixture f = make_song();
    offline_start(f.song(), 44100);
    std::vector<float> ticks;
    std::vector<float> tick(2 * 4000);
    while (ticks.size() < whole.size()) {
        const int n = offline_render_tick(f.song(), tick.data());
        ASSERT_GT(n, 0);
        ticks.insert(ticks.end(), tick.begin(), tick.begin() + 2 * n);
    }
    ticks.resize(whole.size());
    EXPECT_EQ(ticks, whole);
}

TEST(OfflineRender, FirstTickRunsBeforeTheFirstFrame)
{
    SongFixture f = make_song();
    offline_start(f.song(), 44100);
    std::vector<float> out(2);
    offline_render(f.song(), out.data(), 1);
    EXPECT_EQ(f.song().tick, 1);
    EXPECT_EQ(f.song().tick_samples_left, f.song().samples_per_tick - 1);
    EXPECT_NE(voice_table[0].sample, nullptr);
}

TEST(OfflineRender, PcmIsTheConvertedMix)
{
    SongFixture f = make_song();
    offline_start(f.song(), 44100);
    std::vector<int16_t> pcm(2 * 5000);
    std::vector<float> scratch(2 * 5000);
    offline_render_pcm(f.song(), pcm.data(), scratch.data(), 5000);
    const std::vector<float> mix = render_in_pieces(5000, {5000});
    std::vector<int16_t> expected(mix.size());
    convert_block(expected.data(), mix.data(), 5000);
    EXPECT_EQ(pcm, expected);
}

}  // namespace
