// The C interface (nolv/xm.h): errors, the options, the end of the song
// under the repeat count, the float scale, separation and gain, the play
// length across rates and the edges of a seek.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "nolv/xm.h"
#include "tools/xmwriter/xm_writer.h"

namespace {

// Two orders of one 4-row pattern at speed 3 and the given BPM; a looping
// note panned hard left on channel 0, a quieter one centred on channel 1.
// The song restarts at order `restart`.
std::vector<std::uint8_t> small_module(int bpm = 125, int restart = 0) {
    xmwriter::Module m;
    m.channel_count = 2;
    m.default_tempo = 3;
    m.default_bpm = static_cast<std::uint16_t>(bpm);
    m.restart_position = static_cast<std::uint16_t>(restart);
    m.orders = {0, 0};
    m.patterns.push_back(xmwriter::make_pattern(4, 2));
    xmwriter::Instrument lead;
    xmwriter::Sample wave;
    for (int i = 0; i < 256; ++i) wave.pcm.push_back(static_cast<std::int16_t>(std::lround(20000 * std::sin(i / 8.0))));
    wave.loop = xmwriter::LoopType::forward;
    wave.loop_length = 256;
    lead.samples = {wave};
    lead.keymap.fill(0);
    m.instruments.push_back(lead);
    m.patterns[0].at(0, 0) = {49, 1, 0, 0x8, 0x00};  // panned left
    m.patterns[0].at(0, 1) = {49, 1, 0x30, 0, 0};    // volume 32
    return xmwriter::write_xm(m);
}

struct Loaded {
    nolv_xm_song* song = nullptr;
    nolv_xm_player* player = nullptr;
    explicit Loaded(const std::vector<std::uint8_t>& bytes, int rate = 44100) {
        EXPECT_EQ(nolv_xm_song_load_memory(bytes.data(), bytes.size(), &song, nullptr), NOLV_XM_OK);
        EXPECT_EQ(nolv_xm_player_create(song, rate, NOLV_XM_PROFILE_TRACKER, &player), NOLV_XM_OK);
    }
    ~Loaded() {
        nolv_xm_player_free(player);
        nolv_xm_song_free(song);
    }
    // Renders to the end in blocks of `block` frames (at most `cap`).
    std::vector<float> render_all(int block = 1000, std::int64_t cap = 2000000) {
        std::vector<float> out, part(2 * static_cast<std::size_t>(block));
        for (int n; static_cast<std::int64_t>(out.size()) < 2 * cap &&
                    (n = nolv_xm_render_float(player, part.data(), block)) > 0;)
            out.insert(out.end(), part.begin(), part.begin() + 2 * n);
        return out;
    }
};

TEST(CApi, ErrorsCarryACodeAndAMessage) {
    nolv_xm_song* song = reinterpret_cast<nolv_xm_song*>(1);
    nolv_xm_load_report report;
    EXPECT_EQ(nolv_xm_song_load_file("/nonexistent/tune.xm", &song, &report), NOLV_XM_ERROR_FILE);
    EXPECT_EQ(song, nullptr);
    EXPECT_EQ(report.status, NOLV_XM_ERROR_FILE);
    EXPECT_NE(std::string(report.message).find("/nonexistent/tune.xm"), std::string::npos) << report.message;
    const char junk[] = "not an xm";
    EXPECT_EQ(nolv_xm_song_load_memory(junk, sizeof junk, &song, &report), NOLV_XM_ERROR_FORMAT);
    EXPECT_NE(std::string(report.message).find("not an extended module"), std::string::npos) << report.message;
    EXPECT_EQ(nolv_xm_song_load_memory(junk, sizeof junk, nullptr, nullptr), NOLV_XM_ERROR_ARGUMENT);
    EXPECT_EQ(nolv_xm_song_load_file(nullptr, &song, nullptr), NOLV_XM_ERROR_ARGUMENT);
    EXPECT_EQ(nolv_xm_player_create(nullptr, 44100, NOLV_XM_PROFILE_TRACKER, nullptr), NOLV_XM_ERROR_ARGUMENT);
    EXPECT_EQ(nolv_xm_render_float(nullptr, nullptr, 0), NOLV_XM_ERROR_ARGUMENT);
    EXPECT_STREQ(nolv_xm_status_message(NOLV_XM_ERROR_FORMAT), "not a playable extended module");
    EXPECT_STREQ(nolv_xm_status_message(12345), "unknown status");
    EXPECT_EQ(nolv_xm_version(), NOLV_XM_VERSION);
    EXPECT_EQ(std::string(nolv_xm_version_string()), std::to_string(NOLV_XM_VERSION_MAJOR) + "." +
                                                         std::to_string(NOLV_XM_VERSION_MINOR) + "." +
                                                         std::to_string(NOLV_XM_VERSION_PATCH));
}

// Every option refuses values outside its range and keeps the old one.
struct OptionCase {
    const char* name;
    int (*set)(nolv_xm_player*);
    int status;
};

const OptionCase option_cases[] = {
    {"interpolation_sinc", [](nolv_xm_player* p) { return nolv_xm_player_set_interpolation(p, 3); }, NOLV_XM_OK},
    {"interpolation_4", [](nolv_xm_player* p) { return nolv_xm_player_set_interpolation(p, 4); },
     NOLV_XM_ERROR_ARGUMENT},
    {"repeat_forever", [](nolv_xm_player* p) { return nolv_xm_player_set_repeat(p, -1); }, NOLV_XM_OK},
    {"repeat_minus_2", [](nolv_xm_player* p) { return nolv_xm_player_set_repeat(p, -2); }, NOLV_XM_ERROR_ARGUMENT},
    {"separation_0", [](nolv_xm_player* p) { return nolv_xm_player_set_separation(p, 0); }, NOLV_XM_OK},
    {"separation_101", [](nolv_xm_player* p) { return nolv_xm_player_set_separation(p, 101); }, NOLV_XM_ERROR_ARGUMENT},
    {"gain_plus_24", [](nolv_xm_player* p) { return nolv_xm_player_set_gain(p, 24); }, NOLV_XM_OK},
    {"gain_nan", [](nolv_xm_player* p) { return nolv_xm_player_set_gain(p, std::nan("")); }, NOLV_XM_ERROR_ARGUMENT},
    {"gain_minus_61", [](nolv_xm_player* p) { return nolv_xm_player_set_gain(p, -61); }, NOLV_XM_ERROR_ARGUMENT},
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class CApiOption : public testing::TestWithParam<OptionCase> {};

TEST_P(CApiOption, AcceptsItsRangeOnly) {
    Loaded l(small_module());
    EXPECT_EQ(GetParam().set(l.player), GetParam().status);
    EXPECT_EQ(GetParam().set(nullptr), NOLV_XM_ERROR_ARGUMENT);
}

INSTANTIATE_TEST_SUITE_P(Options, CApiOption, testing::ValuesIn(option_cases),
                         [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

// 2 orders x 4 rows x 3 ticks of 882 frames.
constexpr std::int64_t pass_frames = 2 * 4 * 3 * 882;
// The loop (from the restart order 1): 1 order.
constexpr std::int64_t loop_frames = 4 * 3 * 882;

TEST(CApi, RenderStopsAtTheEndOfTheRepeats) {
    for (int repeat : {0, 1, 3}) {
        Loaded l(small_module(125, 1));
        ASSERT_EQ(nolv_xm_player_set_repeat(l.player, repeat), NOLV_XM_OK);
        EXPECT_EQ(static_cast<std::int64_t>(l.render_all(1001).size()) / 2, pass_frames + repeat * loop_frames)
            << "repeat " << repeat;
        float frame[2];
        EXPECT_EQ(nolv_xm_render_float(l.player, frame, 1), 0);
        nolv_xm_position at;
        ASSERT_EQ(nolv_xm_player_get_position(l.player, &at), NOLV_XM_OK);
        EXPECT_EQ(at.ended, NOLV_XM_ENDED_REPEATS);
        EXPECT_EQ(at.loop_order, 1);
    }
    // Started at the restart order, one pass is the loop alone.
    Loaded later(small_module(125, 1));
    ASSERT_EQ(nolv_xm_player_start_at_order(later.player, 1), NOLV_XM_OK);
    EXPECT_EQ(static_cast<std::int64_t>(later.render_all().size()) / 2, loop_frames);
    EXPECT_EQ(nolv_xm_player_start_at_order(later.player, 2), NOLV_XM_ERROR_ARGUMENT);
    Loaded forever(small_module(125, 1));
    nolv_xm_player_set_repeat(forever.player, -1);
    EXPECT_EQ(static_cast<std::int64_t>(forever.render_all(1008, 10 * pass_frames).size()) / 2, 10 * pass_frames);
}

TEST(CApi, RowStartsAreAnnouncedWithTheirFrame) {
    Loaded l(small_module());
    std::vector<std::int64_t> starts;
    nolv_xm_player_set_row_callback(
        l.player,
        [](void* user, int order, int row, std::int64_t frame) {
            static_cast<std::vector<std::int64_t>*>(user)->push_back(frame);
            EXPECT_EQ(frame, (order * 4 + row) * 3 * 882);
        },
        &starts);
    l.render_all(777);
    EXPECT_EQ(starts.size(), 8u);
}

// Floats on the full scale of 1: the 16-bit render is the float one times
// 32768, rounded.
TEST(CApi, FloatsAreOnTheUnitScale) {
    Loaded f(small_module()), i(small_module());
    const std::vector<float> floats = f.render_all();
    std::vector<std::int16_t> ints(floats.size());
    ASSERT_EQ(nolv_xm_render_int16(i.player, ints.data(), static_cast<int>(ints.size() / 2)),
              static_cast<int>(ints.size() / 2));
    float peak = 0;
    for (std::size_t k = 0; k < floats.size(); ++k) {
        peak = std::max(peak, std::fabs(floats[k]));
        ASSERT_NEAR(floats[k] * 32768.0f, ints[k], 0.5f) << k;
    }
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
}

TEST(CApi, SeparationAndGainShapeTheOutput) {
    Loaded plain(small_module()), mono(small_module()), quiet(small_module());
    nolv_xm_player_set_separation(mono.player, 0);
    nolv_xm_player_set_gain(quiet.player, -20.0);
    const std::vector<float> a = plain.render_all(), m = mono.render_all(), q = quiet.render_all();
    ASSERT_EQ(a.size(), m.size());
    ASSERT_EQ(a.size(), q.size());
    double left = 0, right = 0;
    for (std::size_t k = 0; k < a.size(); k += 2) {
        left += std::fabs(a[k]);
        right += std::fabs(a[k + 1]);
        ASSERT_EQ(m[k], m[k + 1]);
        ASSERT_NEAR(m[k], (a[k] + a[k + 1]) / 2, 1e-6);
        ASSERT_NEAR(q[k], a[k] * 0.1f, 1e-6);
    }
    EXPECT_GT(left, 1.5 * right);  // the song itself is not centred
}

// At 120 BPM a tick is 918.75 frames at 44100 Hz. The pass lasts the same
// in seconds at every rate (24 ticks of 2.5 / 120 s), while a render plays
// whole-frame ticks, as libxmp and libopenmpt play the tracker's modules:
// 24 * floor(2.5 * rate / 120) frames, as many as the length in frames says.
TEST(CApi, PlayLengthIsTheSameInSecondsAtEveryRateAndRendersWholeTicks) {
    const std::vector<std::uint8_t> bytes = small_module(120);
    nolv_xm_song* song = nullptr;
    ASSERT_EQ(nolv_xm_song_load_memory(bytes.data(), bytes.size(), &song, nullptr), NOLV_XM_OK);
    const double exact = 2 * 4 * 3 * 2.5 / 120;
    for (int rate : {22050, 44100, 48000, 96000}) {
        EXPECT_NEAR(nolv_xm_song_play_seconds(song, rate, NOLV_XM_PROFILE_TRACKER), exact, 1e-9) << rate;
        EXPECT_EQ(nolv_xm_song_play_frames(song, rate, NOLV_XM_PROFILE_TRACKER),
                  std::int64_t{2 * 4 * 3} * (5 * rate / (2 * 120)))
            << rate;
        Loaded l(bytes, rate);
        EXPECT_EQ(static_cast<std::int64_t>(l.render_all().size()) / 2,
                  nolv_xm_song_play_frames(song, rate, NOLV_XM_PROFILE_TRACKER))
            << rate;
    }
    nolv_xm_song_free(song);
}

struct SeekCase {
    const char* name;
    double seconds;
    std::int64_t frame;  // where the player stands after it
    bool ended;
};

const SeekCase seek_cases[] = {
    {"negative", -3.0, 0, false},
    {"nan", std::nan(""), 0, false},
    {"minus_infinity", -std::numeric_limits<double>::infinity(), 0, false},
    {"a_quarter_second", 0.25, 11025, false},
    {"the_end", (pass_frames + 0.5) / 44100.0, pass_frames, true},
    {"past_the_end", 1e12, pass_frames, true},
    {"infinity", std::numeric_limits<double>::infinity(), pass_frames, true},
};

void PrintTo(const SeekCase& c, std::ostream* out) { *out << c.name; }

class CApiSeek : public testing::TestWithParam<SeekCase> {};

TEST_P(CApiSeek, LandsInsideTheSong) {
    Loaded l(small_module());
    ASSERT_EQ(nolv_xm_player_seek_seconds(l.player, GetParam().seconds), NOLV_XM_OK);
    nolv_xm_position at;
    nolv_xm_player_get_position(l.player, &at);
    EXPECT_EQ(at.frame, GetParam().frame);
    EXPECT_EQ(at.ended != 0, GetParam().ended);
    // What follows is what a render from the start has there.
    Loaded whole(small_module());
    const std::vector<float> all = whole.render_all();
    const std::vector<float> rest = l.render_all();
    EXPECT_EQ(rest, std::vector<float>(all.begin() + 2 * GetParam().frame, all.end()));
}

INSTANTIATE_TEST_SUITE_P(Edges, CApiSeek, testing::ValuesIn(seek_cases),
                         [](const testing::TestParamInfo<SeekCase>& info) { return std::string(info.param.name); });

TEST(CApi, PositionTellsWhereThePlayerIs) {
    Loaded l(small_module());
    nolv_xm_player_seek_row(l.player, 1, 2);
    std::vector<float> one_tick(2 * 882);
    nolv_xm_render_float(l.player, one_tick.data(), 882);
    nolv_xm_position at;
    nolv_xm_player_get_position(l.player, &at);
    EXPECT_EQ(at.order, 1);
    EXPECT_EQ(at.row, 2);
    EXPECT_EQ(at.pattern, 0);
    EXPECT_EQ(at.speed, 3);
    EXPECT_EQ(at.bpm, 125);
    EXPECT_EQ(at.playing_channels, 2);
    EXPECT_EQ(at.frame, (4 + 2) * 3 * 882 + 882);
    EXPECT_EQ(nolv_xm_player_seek_row(l.player, 2, 0), NOLV_XM_ERROR_NOT_REACHED);
}

}  // namespace
