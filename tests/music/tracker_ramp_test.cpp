// How long a voice ramps at a note start, a cut and a note over a sounding
// note, in each profile, heard in the player's own output: a tiny module on
// a constant looped sample, so that every frame of a ramp differs from the
// level it settles at and every frame after it does not.
#include "music/player.h"
#include "music/xm_loader.h"
#include "tools/xmwriter/xm_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace nolv::xm::detail;

namespace {

constexpr std::uint8_t C4 = xmwriter::note_of(4, 0);
constexpr int speed = 3;

struct RampCase {
    const char* name;
    std::vector<xmwriter::Cell> rows;  // one channel, a row each
    int tick;                          // the tick whose ramp is measured
    int show_frames;
    int tracker_frames;
    bool envelope = false;  // a volume envelope that halves the level on its tick 1
};

xmwriter::Module ramp_module(const RampCase& c) {
    xmwriter::Module m;
    m.channel_count = 1;
    m.default_tempo = speed;
    m.orders = {0};
    xmwriter::Pattern& p = m.patterns.emplace_back(xmwriter::make_pattern(8, 1));
    for (std::size_t r = 0; r < c.rows.size(); ++r) p.at(static_cast<int>(r), 0) = c.rows[r];
    xmwriter::Sample& s = m.instruments.emplace_back().samples.emplace_back();
    s.sixteen_bit = true;
    s.pcm.assign(100, 16000);
    s.loop = xmwriter::LoopType::forward;
    s.loop_length = 100;
    if (c.envelope) {
        m.instruments[0].volume_envelope.points = {{0, 64}, {1, 32}, {50, 32}};
        m.instruments[0].volume_envelope.flags = xmwriter::envelope_on;
    }
    return m;
}

struct SongDeleter {
    void operator()(XmSong* song) const { xm_free(song); }
};

// Frames of the tick that differ from its last frame on the left side.
int ramp_frames(const RampCase& c, PlaybackProfile profile) {
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(ramp_module(c));
    std::string error;
    std::unique_ptr<XmSong, SongDeleter> song(xm_load_memory(bytes.data(), bytes.size(), &error));
    EXPECT_TRUE(song) << error;
    if (!song) return -1;
    XmPlayer player(*song, 44100, profile);
    std::vector<float> out(static_cast<std::size_t>(2 * 44100));
    int frames = 0;
    for (int t = 0; t <= c.tick; ++t) frames = player.render_tick(out.data());
    int moving = 0;
    for (int i = 0; i < frames; ++i)
        if (out[2 * static_cast<std::size_t>(i)] != out[2 * static_cast<std::size_t>(frames - 1)]) moving = i + 1;
    return moving;
}

const RampCase cases[] = {
    {"note_start", {{C4, 1, 0, 0, 0}}, 0, 128, 39},
    {"volume_to_zero", {{C4, 1, 0, 0, 0}, {0, 0, 0, 0x0C, 0x00}}, speed, 128, 39},
    {"volume_halved", {{C4, 1, 0, 0, 0}, {0, 0, 0, 0x0C, 0x20}}, speed, 128, 39},
    {"note_cut_on_a_later_tick", {{C4, 1, 0, 0, 0}, {0, 0, 0, 0x0E, 0xC2}}, speed + 2, 128, 39},
    // The old note fades out on the twin voice while the new one fades in,
    // both over one ramp.
    {"note_over_a_sounding_note", {{C4, 1, 0x30, 0, 0}, {C4, 1, 0, 0, 0}}, speed, 128, 39},
    // A step of the envelope alone ramps a little longer in the tracker;
    // beside a volume of the channel's own it is one change of that volume.
    {"envelope_step", {{C4, 1, 0, 0, 0}}, 1, 128, 48, true},
    {"envelope_step_beside_a_volume_slide", {{C4, 1, 0, 0x0A, 0x04}}, 1, 128, 39, true},
};

class TrackerRampTest : public ::testing::TestWithParam<RampCase> {};

TEST_P(TrackerRampTest, EachProfileRampsForItsOwnLength) {
    const RampCase& c = GetParam();
    EXPECT_EQ(ramp_frames(c, PlaybackProfile::show), c.show_frames);
    EXPECT_EQ(ramp_frames(c, PlaybackProfile::tracker), c.tracker_frames);
}

INSTANTIATE_TEST_SUITE_P(Events, TrackerRampTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
