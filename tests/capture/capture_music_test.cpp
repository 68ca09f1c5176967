#include <gtest/gtest.h>

#include <vector>

#include "music/music_control.h"
#include "music/player.h"
#include "music/xm_loader.h"
#include "tools/capture/capture_music.h"

using namespace nolv::xm::detail;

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
    XmSong* song = xm_load("XM");
    ASSERT_NE(song, nullptr);
    std::vector<std::int16_t> expected(2000 * 2);
    XmPlayer(*song, capture_audio_rate).render(expected.data(), 2000);
    xm_free(song);
    EXPECT_EQ(pulled, expected);
}
