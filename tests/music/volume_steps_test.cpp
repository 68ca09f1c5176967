// In the tracker profile the level heard follows the volume in proportion,
// down to volume 1, whichever way the volume is set: the volume column, Cxx
// or the volume envelope. The show profile keeps its 7-bit voice volume.
#include "music/player.h"
#include "music/xm_loader.h"
#include "tools/xmwriter/xm_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace nolv::xm::detail;

namespace {

struct SongDeleter {
    void operator()(XmSong* song) const { xm_free(song); }
};

// One channel, one looped sample of constant value 16000, centre panning,
// a note on the first row set to `volume` by `how`.
enum class Way { volume_column, set_volume, envelope };

xmwriter::Module one_note(Way how, int volume) {
    xmwriter::Module m;
    m.channel_count = 1;
    m.orders = {0};
    m.patterns = {xmwriter::make_pattern(4, 1)};
    xmwriter::Instrument ins;
    xmwriter::Sample& s = ins.samples.emplace_back();
    s.sixteen_bit = true;
    s.pcm.assign(64, 16000);
    s.loop = xmwriter::LoopType::forward;
    s.loop_length = 64;
    xmwriter::Cell cell{xmwriter::note_of(4, 0), 1, 0, 0, 0};
    switch (how) {
    case Way::volume_column: cell.volume = static_cast<std::uint8_t>(0x10 + volume); break;
    case Way::set_volume: cell.effect = 0x0C, cell.param = static_cast<std::uint8_t>(volume); break;
    case Way::envelope:
        ins.volume_envelope.points = {{0, static_cast<std::uint16_t>(volume)},
                                      {10, static_cast<std::uint16_t>(volume)}};
        ins.volume_envelope.flags = xmwriter::envelope_on;
        break;
    }
    m.instruments = {ins};
    m.patterns[0].at(0, 0) = cell;
    return m;
}

// The left output after the note's ramp has settled.
float settled_level(Way how, int volume, PlaybackProfile profile) {
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(one_note(how, volume));
    std::string error;
    std::unique_ptr<XmSong, SongDeleter> song(xm_load_memory(bytes.data(), bytes.size(), &error));
    EXPECT_TRUE(song) << error;
    if (!song) return 0;
    XmPlayer player(*song, 44100, profile);
    std::vector<float> frames(2 * 44100);
    player.render_tick(frames.data());
    const int32_t got = player.render_tick(frames.data());
    return frames[2 * static_cast<std::size_t>(got - 1)];
}

const char* way_name(Way how) {
    return how == Way::volume_column ? "volume column" : how == Way::set_volume ? "Cxx" : "envelope";
}

TEST(VolumeSteps, TrackerLevelIsProportionalToTheVolume) {
    const int volumes[] = {0, 1, 2, 3, 32, 64};
    for (Way how : {Way::volume_column, Way::set_volume, Way::envelope}) {
        const float full = settled_level(how, 64, PlaybackProfile::tracker);
        ASSERT_GT(full, 3000.0f) << way_name(how);
        for (int v : volumes) {
            SCOPED_TRACE(std::string(way_name(how)) + ", volume " + std::to_string(v));
            const float level = settled_level(how, v, PlaybackProfile::tracker);
            // Within one part in 20000 of full scale: no step is lost.
            EXPECT_NEAR(level, full * v / 64.0f, full / 20000.0f);
        }
    }
}

TEST(VolumeSteps, ShowKeepsItsSevenBitVolume) {
    // Volume 1 truncates to nothing, 2 to one voice step, half its share.
    const float full = settled_level(Way::volume_column, 64, PlaybackProfile::show);
    EXPECT_EQ(settled_level(Way::volume_column, 1, PlaybackProfile::show), 0.0f);
    const float two = settled_level(Way::volume_column, 2, PlaybackProfile::show);
    EXPECT_GT(two, 0.0f);
    EXPECT_LT(two, 0.6f * full * 2 / 64.0f);
}

}  // namespace
