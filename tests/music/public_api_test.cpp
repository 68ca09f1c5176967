// The library's C++ face (nolv/xm.hpp): loading with a reason, the song's
// texts and shape, rendering, positions and both seeks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "nolv/xm.hpp"
#include "tools/xmwriter/xm_writer.h"

namespace {

// Two orders of one 8-row pattern on two channels: a looping note and a
// one-shot note, named, at speed 3.
std::vector<std::uint8_t> named_module() {
    xmwriter::Module m;
    m.name = "Public tune";
    m.channel_count = 2;
    // This is ticks per row, which info() reports as initial_speed. The tempo in BPM is left at
    // the writer's default, and the tests expect that to be 125.
    m.default_tempo = 3;
    m.orders = {0, 0};
    m.patterns.push_back(xmwriter::make_pattern(8, 2));
    xmwriter::Instrument lead;
    lead.name = "lead";
    xmwriter::Sample loop;
    loop.name = "loop wave";
    // The ramp runs from -100 to 99 and repeats every 200 frames, so a 400-frame loop holds two
    // whole periods and joins without a step.
    for (int i = 0; i < 400; ++i) loop.pcm.push_back(static_cast<std::int16_t>((i * 13) % 200 - 100));
    loop.loop = xmwriter::LoopType::forward;
    loop.loop_length = 400;
    xmwriter::Sample hit = loop;
    hit.name = "hit";
    hit.loop = xmwriter::LoopType::none;
    hit.loop_length = 0;
    lead.samples = {loop, hit};
    lead.keymap.fill(0);
    // Keymap entries count from 0 while pattern notes count from 1, so entry 60 is note 61. The
    // cell at row 2, channel 1 therefore plays "hit"; notes 49 and 52 stay on "loop wave".
    lead.keymap[60] = 1;
    m.instruments.push_back(lead);
    m.patterns[0].at(0, 0) = {49, 1, 0, 0, 0};
    m.patterns[0].at(2, 1) = {61, 1, 0, 0xA, 0x02};
    m.patterns[0].at(5, 0) = {52, 0, 0, 0x4, 0x36};
    return xmwriter::write_xm(m);
}

std::optional<nolv::xm::Song> load(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    auto song = nolv::xm::Song::load_memory(bytes.data(), bytes.size(), &error);
    // This check does not stop the test: a failed load still returns an empty optional, so callers
    // must ASSERT_TRUE the result before they dereference it.
    EXPECT_TRUE(song) << error;
    return song;
}

TEST(PublicApi, SongInfoCarriesTheTextsAndShape) {
    const auto song = load(named_module());
    ASSERT_TRUE(song);
    const nolv::xm::SongInfo info = song->info();
    EXPECT_EQ(info.title, "Public tune");
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.orders, 2);
    // Both orders name the same pattern, so it counts once here and twice in orders.
    EXPECT_EQ(info.patterns, 1);
    EXPECT_EQ(info.initial_speed, 3);
    EXPECT_EQ(info.initial_bpm, 125);
    EXPECT_TRUE(info.linear_frequencies);
    ASSERT_EQ(info.instruments.size(), 1u);
    EXPECT_EQ(info.instruments[0].name, "lead");
    ASSERT_EQ(info.instruments[0].samples.size(), 2u);
    EXPECT_EQ(info.instruments[0].samples[0].name, "loop wave");
    EXPECT_EQ(info.instruments[0].samples[0].frames, 400u);
    EXPECT_TRUE(info.instruments[0].samples[0].looped);
    EXPECT_EQ(info.instruments[0].samples[1].name, "hit");
    EXPECT_FALSE(info.instruments[0].samples[1].looped);
}

TEST(PublicApi, FailedLoadsSayWhy) {
    std::string error;
    const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'x', 'm'};
    EXPECT_FALSE(nolv::xm::Song::load_memory(junk, sizeof junk, &error));
    EXPECT_NE(error.find("not an extended module"), std::string::npos) << error;
    EXPECT_FALSE(nolv::xm::Song::load_file("/nonexistent/tune.xm", &error));
    // The string still holds the first failure's text, so finding the path shows that this load
    // wrote its own reason.
    EXPECT_NE(error.find("/nonexistent/tune.xm"), std::string::npos) << error;
    EXPECT_FALSE(nolv::xm::Song::load_memory(junk, sizeof junk));  // no reason wanted
}

// 2 orders x 8 rows x 3 ticks of 882 frames at 125 BPM.
constexpr std::int64_t pass_frames = 2 * 8 * 3 * 882;

TEST(PublicApi, PlayLengthIsOnePassAndRenderingFollowsIt) {
    const auto song = load(named_module());
    ASSERT_TRUE(song);
    EXPECT_EQ(song->play_length(44100), pass_frames);
    nolv::xm::Player player(*song, 44100);
    EXPECT_EQ(player.rate(), 44100);
    // Two channels x 3 rows x 3 ticks x 882 frames. The next line passes 7938, because render
    // counts frames, not single values.
    std::vector<std::int16_t> pcm(2 * 3 * 882 * 3);
    player.render(pcm.data(), 3 * 882 * 3);  // rows 0..2
    EXPECT_EQ(player.frame(), 3 * 882 * 3);
    EXPECT_EQ(player.position().order, 0);
    // The frames end exactly where row 2 does. Row 3 is not reported yet, since its first tick
    // runs only when another frame is asked for.
    EXPECT_EQ(player.position().row, 2);
    bool sound = false;
    for (std::int16_t v : pcm) sound = sound || v != 0;
    EXPECT_TRUE(sound);
    EXPECT_EQ(nolv::xm::Player(*song, 1).rate(), 8000);
}

// A seek plays the song up to its point unheard: what follows is what a
// render from the start gives there.
TEST(PublicApi, SeeksLandWhereAContinuousRenderIs) {
    const auto song = load(named_module());
    ASSERT_TRUE(song);
    nolv::xm::Player whole(*song, 44100);
    std::vector<float> all(2 * static_cast<std::size_t>(pass_frames));
    whole.render(all.data(), static_cast<int>(pass_frames));

    nolv::xm::Player seeking(*song, 44100);
    ASSERT_TRUE(seeking.seek(1, 3));
    // Order 1, row 3 comes after 8 + 3 = 11 rows, so it starts at frame 29106 and leaves 13230 of
    // the pass's 42336 frames.
    const std::int64_t row_start = (8 + 3) * 3 * 882;
    EXPECT_EQ(seeking.frame(), row_start);
    std::vector<float> rest(2 * static_cast<std::size_t>(pass_frames - row_start));
    seeking.render(rest.data(), static_cast<int>(pass_frames - row_start));
    EXPECT_EQ(rest, std::vector<float>(all.begin() + 2 * row_start, all.end()));

    // The player now stands at the end of the pass, so this seek goes backwards, and the time
    // counts from the song's start. Frame 22050 is 25 ticks in: the second tick of order 1, row 0.
    seeking.seek_seconds(0.5);
    EXPECT_EQ(seeking.frame(), 22050);
    std::vector<float> after(2 * 1000);
    seeking.render(after.data(), 1000);
    EXPECT_EQ(after, std::vector<float>(all.begin() + 2 * 22050, all.begin() + 2 * 23050));

    EXPECT_FALSE(seeking.seek(5, 0));  // the song has two orders
    // A refused seek does not keep the old position; the player is back at the start.
    EXPECT_EQ(seeking.frame(), 0);
    EXPECT_FALSE(seeking.seek(0, 8));  // and eight rows
}

// Times before the start, and NaN, seek to the start.
TEST(PublicApi, SeeksToOddTimesStayInTheSong) {
    const auto song = load(named_module());
    ASSERT_TRUE(song);
    nolv::xm::Player player(*song, 44100);
    for (const double seconds : {-1.0, -std::numeric_limits<double>::infinity(), std::nan("")}) {
        // Moving away first makes the check mean something: a new player, or one just sent to the
        // start by the previous time, would already be at frame 0.
        player.seek_seconds(1.0);
        player.seek_seconds(seconds);
        EXPECT_EQ(player.frame(), 0) << seconds;
    }
}

}  // namespace
