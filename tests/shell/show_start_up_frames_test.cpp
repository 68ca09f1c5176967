#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/offscreen_gl.h"
#include "shell/show.h"
#include "shell/timeline.h"
#include "support/show_fixture.h"

namespace {
constexpr int W = 128, H = 96;

// Where the dark pixels of a picture lie (rows counted from the bottom).
struct DarkBox {
    int count = 0;
    int min_x = W, max_x = -1, min_y = H, max_y = -1;
    bool only_black_or_white = true;
};

DarkBox dark_pixels(const std::vector<std::uint8_t>& rgba) {
    DarkBox box;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::uint8_t* p = &rgba[(std::size_t(y) * W + x) * 4];
            if (p[0] != p[1] || p[1] != p[2] || (p[0] != 0 && p[0] != 255)) box.only_black_or_white = false;
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
            ++box.count;
            box.min_x = std::min(box.min_x, x), box.max_x = std::max(box.max_x, x);
            box.min_y = std::min(box.min_y, y), box.max_y = std::max(box.max_y, y);
        }
    return box;
}

class ShowFramesTest : public ShowFixture<W, H> {
protected:
    DarkBox frame_at(std::int32_t t, const OverlayInfo& overlay) {
        show.draw_frame(t, W, H, overlay);
        std::vector<std::uint8_t> rgba;
        gl.read_pixels(rgba);
        return dark_pixels(rgba);
    }
};

// t after the last scene and before the end: only the background.
constexpr std::int32_t QUIET_TIME = 244500;
}  // namespace

// "please wait..." in black (the bound start-up texture turns the white
// text black) near the lower left corner; white everywhere else.
TEST_F(ShowFramesTest, WaitingFrameShowsBlackTextAtTheLowerLeft) {
    show.draw_waiting_frame(W, H);
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    const DarkBox box = dark_pixels(rgba);
    EXPECT_GT(box.count, 20);
    EXPECT_TRUE(box.only_black_or_white);
    EXPECT_GE(box.min_x, W * 5 / 100 - 1);
    EXPECT_LT(box.max_x, W / 2);
    EXPECT_LT(box.max_y, H / 4);
}

TEST_F(ShowFramesTest, FrameWithoutOverlayIsWhite) { EXPECT_EQ(frame_at(QUIET_TIME, OverlayInfo()).count, 0); }

// The "aika" line stands at the top left; with music two more lines follow
// below it, still in the top left.
TEST_F(ShowFramesTest, OverlayDrawsBlackLinesAtTheTopLeft) {
    OverlayInfo overlay;
    overlay.visible = true;
    const DarkBox time_only = frame_at(QUIET_TIME, overlay);
    EXPECT_GT(time_only.count, 20);
    EXPECT_TRUE(time_only.only_black_or_white);
    EXPECT_LT(time_only.max_x, W / 2);
    EXPECT_GT(time_only.min_y, H * 3 / 4);

    overlay.music = true;
    overlay.order = 0x1a;
    overlay.row = 0x3f;
    const DarkBox with_music = frame_at(QUIET_TIME, overlay);
    EXPECT_GT(with_music.count, time_only.count);
    EXPECT_LT(with_music.min_y, time_only.min_y - 10) << "two more lines below";
    EXPECT_GT(with_music.min_y, H / 2);
    EXPECT_LT(with_music.max_x, W / 2);
}
