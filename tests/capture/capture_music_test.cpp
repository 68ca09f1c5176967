#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "music/live_playback.h"
#include "music/player.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"
#include "resources/embedded_resources.h"
#include "tools/capture/capture_music.h"

using namespace nolv::xm::detail;

namespace {

// The song linked into the program, loaded as the show loads it; none on
// failure, with the reason in *error.
XmSong* load_linked_song(std::string* error = nullptr) {
    const std::optional<EmbeddedResource> bytes = find_embedded_resource("XM", 101);
    return xm_load_memory(bytes ? bytes->data : nullptr, bytes ? bytes->size : 0, error);
}

}  // namespace

// The capture's music is the song as the offline player renders it from the
// start, handed out stretch by stretch; a stretch already handed out or
// forgotten, or not yet rendered, is refused.
TEST(CaptureMusic, HandsOutTheSongInOrderOnce) {
    std::vector<std::int16_t> pulled;
    {
        CaptureMusic music;
        std::string error;
        ASSERT_TRUE(music.load(&error)) << error;
        ASSERT_TRUE(music.start());
        music.pull_until(2000);
        int order = -1, row = -1;
        music.position_at(0, &order, &row);
        EXPECT_EQ(order, 0);
        EXPECT_EQ(row, 0);
        std::vector<std::int16_t> part;
        ASSERT_TRUE(music.take(0, 1200, part));
        pulled = part;
        EXPECT_FALSE(music.take(0, 10, part)) << "handed out already";
        EXPECT_FALSE(music.take(1200, 5000, part)) << "not rendered yet";
        ASSERT_TRUE(music.take(1200, 800, part));
        pulled.insert(pulled.end(), part.begin(), part.end());
        music.forget_before(2500);
        EXPECT_FALSE(music.take(2000, 100, part)) << "forgotten";
    }
    XmSong* song = load_linked_song();
    ASSERT_NE(song, nullptr);
    std::vector<std::int16_t> expected(2000 * 2);
    XmPlayer(*song, capture_audio_rate).render(expected.data(), 2000);
    xm_free(song);
    EXPECT_EQ(pulled, expected);
}

// The overlay's position of every block is the one the show's feeder
// records for it, over the first minute.
TEST(CaptureMusic, PositionsAreTheFeedersBlockRecords) {
    XmSong* song = load_linked_song();
    ASSERT_NE(song, nullptr);
    ManualWaveOut device;
    LivePlayback live;
    ASSERT_TRUE(live.open(&device, capture_audio_rate));
    ASSERT_TRUE(live.play_offline(song));
    CaptureMusic music;
    std::string error;
    ASSERT_TRUE(music.load(&error)) << error;
    ASSERT_TRUE(music.start());
    const std::int32_t block = live.block_frames();
    std::vector<std::int16_t> heard(static_cast<std::size_t>(block) * 2);
    int differences = 0;
    for (std::int64_t start = 0; start < std::int64_t{60} * capture_audio_rate; start += block) {
        const BlockInfo* info = live.heard_block_info();
        ASSERT_NE(info, nullptr);
        music.pull_until(start + 1);
        int order = -1, row = -1;
        music.position_at(start, &order, &row);
        differences += order != info->order.load() || row != info->row.load();
        live.pull_block(heard.data());
        music.forget_before(start);
    }
    EXPECT_EQ(differences, 0);
    live.close();
    xm_free(song);
}
