// The player's render: ticks fall at exact frame positions and every
// sample is the same, whatever the size of the pieces the frames are asked
// for in.
#include <gtest/gtest.h>

#include <vector>

#include "music/mixer.h"
#include "music/player.h"
#include "song_fixture.h"

using namespace nolv::xm::detail;

namespace {

// Two channels: a pitched note with vibrato and a slide, then a retriggered
// note on a second instrument with a ping-pong loop.
SongFixture make_song() {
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

// Four channels under the Amiga table at another tempo: a retuned (E5y)
// note with arpeggio, a tone portamento, a pattern break and a tempo change.
SongFixture make_other_song() {
    SongFixture f(4, 4, 99, false);
    const int p = f.add_pattern(6);
    const int q = f.add_pattern(4);
    f.set_order({p, q, p});
    std::vector<int16_t> saw(1500);
    for (size_t i = 0; i < saw.size(); ++i) saw[i] = static_cast<int16_t>((i * 151) % 9000 - 4500);
    const int a = f.add_instrument(f.store.add(saw, loop_forward, 0, 1500));
    const int b = f.add_instrument(f.store.add(saw, loop_none, 0, 1500));
    f.put(p, 0, 0, note_cell(37, a, 0, 0xE, 0x53));
    f.put(p, 1, 0, note_cell(37, a, 0, 0x0, 0x47));
    f.put(p, 0, 3, note_cell(60, b, 0x30));
    f.put(p, 2, 3, note_cell(48, 0, 0, 0x3, 0x20));
    f.put(p, 4, 1, effect_cell(0xD, 0x02));
    f.put(q, 2, 2, note_cell(25, a, 0, 0xF, 0x90));
    return f;
}

// Renders `total` frames with one player, in pieces of the given sizes.
std::vector<float> render_player(XmPlayer& player, int total, const std::vector<int>& pieces) {
    std::vector<float> out(2 * static_cast<size_t>(total));
    int done = 0;
    size_t k = 0;
    while (done < total) {
        const int n = std::min(pieces[k++ % pieces.size()], total - done);
        player.render(out.data() + 2 * done, n);
        done += n;
    }
    return out;
}

std::vector<float> render_in_pieces(int total, const std::vector<int>& pieces) {
    SongFixture f = make_song();
    XmPlayer player(f.song(), 44100);
    return render_player(player, total, pieces);
}

// A tick is always mixed in one piece, so a volume ramp is never cut by the
// end of a request (its level would resume rounded to 1/256).
TEST(PlayerRender, PieceSizesDoNotChangeTheSound) {
    const int total = 30000;
    const std::vector<float> whole = render_in_pieces(total, {total});
    bool sound = false;
    for (float v : whole) sound = sound || v != 0.0f;
    EXPECT_TRUE(sound);
    for (const std::vector<int>& pieces : {std::vector<int>{884}, std::vector<int>{1, 1000, 7, 333}}) {
        const std::vector<float> split = render_in_pieces(total, pieces);
        ASSERT_EQ(split.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(split[i], whole[i]) << i;
    }
}

TEST(PlayerRender, TickByTickMatchesContinuousRendering) {
    const int total = 20000;
    const std::vector<float> whole = render_in_pieces(total, {total});
    SongFixture f = make_song();
    XmPlayer player(f.song(), 44100);
    std::vector<float> ticks;
    std::vector<float> tick(2 * 4000);
    while (ticks.size() < whole.size()) {
        const int n = player.render_tick(tick.data());
        ASSERT_GT(n, 0);
        ticks.insert(ticks.end(), tick.begin(), tick.begin() + 2 * n);
    }
    ticks.resize(whole.size());
    EXPECT_EQ(ticks, whole);
}

TEST(PlayerRender, FirstTickRunsBeforeTheFirstFrame) {
    SongFixture f = make_song();
    XmPlayer player(f.song(), 44100);
    std::vector<float> out(2);
    player.render(out.data(), 1);
    EXPECT_EQ(player.tick, 1);
    EXPECT_EQ(player.tick_samples_left, player.samples_per_tick - 1);
    EXPECT_NE(player.mixer.voices[0].sample, nullptr);
}

TEST(PlayerRender, PcmIsTheConvertedMix) {
    SongFixture f = make_song();
    XmPlayer player(f.song(), 44100);
    std::vector<int16_t> pcm(2 * 5000);
    player.render(pcm.data(), 5000);
    const std::vector<float> mix = render_in_pieces(5000, {5000});
    std::vector<int16_t> expected(mix.size());
    convert_block(expected.data(), mix.data(), 5000);
    EXPECT_EQ(pcm, expected);
}

// Seeking renders silently up to the point; that must leave the player
// exactly where rendering the same frames aloud does.
TEST(PlayerRender, SkippingIsRenderingUnheard) {
    const std::vector<float> whole = render_in_pieces(25000, {25000});
    SongFixture f = make_song();
    XmPlayer player(f.song(), 44100);
    player.skip(12345);
    std::vector<float> rest(2 * (25000 - 12345));
    player.render(rest.data(), 25000 - 12345);
    EXPECT_EQ(rest, std::vector<float>(whole.begin() + 2 * 12345, whole.end()));
    // A restart plays the song from its start again, with fresh voices.
    player.restart();
    std::vector<float> again(whole.size());
    player.render(again.data(), 25000);
    EXPECT_EQ(again, whole);
}

// Players share nothing: two songs played side by side, one piece of each
// in turn, each render exactly what it renders alone; so does the same song
// in two players that started at different times.
TEST(PlayerRender, PlayersSideBySideRenderWhatTheyRenderAlone) {
    const int total = 40000;
    SongFixture first = make_song(), second = make_other_song();
    XmPlayer first_alone(first.song(), 44100), second_alone(second.song(), 48000);
    const std::vector<float> first_expected = render_player(first_alone, total, {total});
    const std::vector<float> second_expected = render_player(second_alone, total, {total});
    ASSERT_NE(first_expected, std::vector<float>(first_expected.size(), 0.0f));
    ASSERT_NE(second_expected, std::vector<float>(second_expected.size(), 0.0f));

    XmPlayer a(first.song(), 44100), b(second.song(), 48000);
    XmPlayer late(second.song(), 48000);
    std::vector<float> got_a(first_expected.size()), got_b(second_expected.size()), got_late(second_expected.size());
    const int pieces[] = {884, 1, 3001, 17, 450};
    int done_a = 0, done_b = 0, done_late = 0;
    for (int k = 0; done_a < total || done_b < total || done_late < total; ++k) {
        const int n = pieces[k % 5];
        const int na = std::min(n, total - done_a), nb = std::min(pieces[(k + 2) % 5], total - done_b);
        a.render(got_a.data() + 2 * done_a, na);
        b.render(got_b.data() + 2 * done_b, nb);
        done_a += na;
        done_b += nb;
        if (done_b > 10000) {  // the second player of the same song joins later
            const int nl = std::min(n, total - done_late);
            late.render(got_late.data() + 2 * done_late, nl);
            done_late += nl;
        }
    }
    EXPECT_EQ(got_a, first_expected);
    EXPECT_EQ(got_b, second_expected);
    EXPECT_EQ(got_late, second_expected);
}

}  // namespace
