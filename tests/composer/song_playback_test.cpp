// The built song through the show's own loader and offline player: it loads
// with the right shape and sounds at a sane level from start to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "composer/built_song.h"
#include "music/player.h"
#include "music/xm_loader.h"
#include "music/xm_song.h"
#include "tools/composer/song_layout.h"
#include "tools/composer/song_timing.h"

using namespace nolv::xm::detail;

namespace {
using namespace composer;

// None on failure, with the reason in *error.
XmSong* load_built_song(std::string* error = nullptr) {
    const std::vector<std::uint8_t>& bytes = built_song_bytes();
    return xm_load_memory(bytes.data(), bytes.size(), error);
}

TEST(SongPlayback, LoadsWithTheShowsShape) {
    std::string error;
    XmSong* song = load_built_song(&error);
    ASSERT_NE(song, nullptr) << error;
    EXPECT_EQ(song->song_length, 37);
    EXPECT_EQ(song->restart_position, 0);
    EXPECT_EQ(song->channel_count, 20);
    EXPECT_EQ(song->pattern_count, 42);
    EXPECT_EQ(song->instrument_count, 11);
    EXPECT_EQ(song->flags & 1, 1);
    EXPECT_EQ(song->default_tempo, 3);
    EXPECT_EQ(song->default_bpm, 64);
    const SongLayout layout = make_song_layout();
    for (int i = 0; i < 42; ++i) {
        const int want = i < 37 ? layout.orders[static_cast<std::size_t>(i)].stored_rows : 64;
        EXPECT_EQ(song->patterns[i].rows, want) << "pattern " << i;
    }
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(song->instruments[i].sample_count, 1) << "instrument " << i + 1;
        EXPECT_GT(song->instruments[i].samples[0]->length, 0u) << "instrument " << i + 1;
    }
    EXPECT_TRUE(xm_free(song));
}

// The player itself puts the order positions on the scene changes.
TEST(SongPlayback, OrderPositionsStartOnTheSceneChangesAsPlayed) {
    std::string error;
    XmSong* song = load_built_song(&error);
    ASSERT_NE(song, nullptr) << error;
    XmPlayer player(*song, output_rate);
    std::vector<float> tick(2 * 8192);
    std::vector<long long> first_frame(37, -1);
    const long long total = static_cast<long long>(show_end_ms) * output_rate / 1000;
    for (long long done = 0; done < total;) {
        const std::int32_t n = player.render_tick(tick.data());
        ASSERT_GT(n, 0);
        if (player.order >= 0 && player.order < 37 && first_frame[static_cast<std::size_t>(player.order)] < 0)
            first_frame[static_cast<std::size_t>(player.order)] = done;
        done += n;
    }
    const double row_ms = row_start_ms(1);
    for (int scene_ms : scene_starts_ms) {
        bool found = false;
        for (long long f : first_frame)
            found = found || (f >= 0 && std::fabs(f * 1000.0 / output_rate - scene_ms) <= row_ms);
        EXPECT_TRUE(found) << "no order position starts within a row of " << scene_ms << " ms";
    }
    for (std::size_t o = 0; o < first_frame.size(); ++o) EXPECT_GE(first_frame[o], 0) << "order " << o << " unplayed";
    xm_free(song);
}

// Levels of one render of the whole song, in 50 ms windows.
struct RenderStats {
    long long samples = 0;
    long long full_scale = 0;
    double rms_dbfs = 0.0;
    double last_sound_ms = 0.0;     // end of the last window above -60 dBFS
    double longest_quiet_ms = 0.0;  // longest run of windows below -60 dBFS before that
};

double dbfs(double mean_square) { return 10.0 * std::log10(mean_square / (32768.0 * 32768.0) + 1e-30); }

RenderStats render_whole_song() {
    RenderStats stats;
    XmSong* song = load_built_song();
    if (song == nullptr) return stats;
    const long long total = static_cast<long long>(make_song_layout().total_rows) * frames_per_row();
    constexpr int window = output_rate / 20;
    std::vector<std::int16_t> pcm(2 * window);
    XmPlayer player(*song, output_rate);
    double sum = 0.0, quiet_start = 0.0;
    bool in_quiet = false;
    std::vector<std::pair<double, double>> quiet_runs;
    for (long long done = 0; done < total; done += window) {
        const int frames = static_cast<int>(std::min<long long>(window, total - done));
        player.render(pcm.data(), frames);
        double window_sum = 0.0;
        for (int i = 0; i < 2 * frames; ++i) {
            const double v = pcm[static_cast<std::size_t>(i)];
            window_sum += v * v;
            stats.full_scale += v >= 32767 || v <= -32768;
        }
        sum += window_sum;
        stats.samples += 2 * frames;
        const double t0 = done * 1000.0 / output_rate, t1 = (done + frames) * 1000.0 / output_rate;
        const bool quiet = dbfs(window_sum / (2 * frames)) < -60.0;
        if (!quiet) {
            if (in_quiet) quiet_runs.push_back({quiet_start, t0});
            in_quiet = false;
            stats.last_sound_ms = t1;
        } else if (!in_quiet) {
            in_quiet = true;
            quiet_start = t0;
        }
    }
    for (const auto& [a, b] : quiet_runs) stats.longest_quiet_ms = std::max(stats.longest_quiet_ms, b - a);
    stats.rms_dbfs = dbfs(sum / static_cast<double>(stats.samples));
    xm_free(song);
    return stats;
}

const RenderStats& stats() {
    static const RenderStats s = render_whole_song();
    return s;
}

TEST(SongPlayback, DoesNotClip) {
    ASSERT_GT(stats().samples, 0);
    EXPECT_LE(static_cast<double>(stats().full_scale), 0.0001 * static_cast<double>(stats().samples));
}

TEST(SongPlayback, WholeRenderIsBetweenMinus20AndMinus10Dbfs) {
    ASSERT_GT(stats().samples, 0);
    EXPECT_GT(stats().rms_dbfs, -20.0);
    EXPECT_LT(stats().rms_dbfs, -10.0);
}

TEST(SongPlayback, SoundsWithoutGapsUntilTheLastChordDiesBeforeTheShowEnds) {
    ASSERT_GT(stats().samples, 0);
    EXPECT_LE(stats().longest_quiet_ms, 1000.0);
    EXPECT_GT(stats().last_sound_ms, 240000.0);
    EXPECT_LT(stats().last_sound_ms, 244000.0);
}

}  // namespace
