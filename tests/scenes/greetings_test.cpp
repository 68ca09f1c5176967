#include <gtest/gtest.h>

#include <cstring>

#include "scenes/greetings.h"
#include "support/scene_frame.h"
#include "toolkit/random.h"

TEST(GreetingsTable, RowsFitAndEndWithTheFixedLines) {
    for (int r = 0; r < GREETING_ROWS; ++r) {
        const char* row = greeting_row(r);
        EXPECT_GT(std::strlen(row), 0u) << r;
        EXPECT_LE(std::strlen(row), 29u) << r;
    }
    EXPECT_STREQ(greeting_row(37), "and everyone");
    EXPECT_STREQ(greeting_row(38), "at Harrowmede");
}

TEST(GreetingsPairing, PairAndPhaseFollowNineteenths) {
    struct Case {
        float p;
        int k;
        float phase;
    };
    const Case cases[] = {
        {0.0f, 1, 0.0f}, {0.5f / 19, 1, 0.5f}, {1.0f / 19 + 1e-6f, 2, 0.0f}, {0.5f, 10, 0.5f}, {1.0f, 20, 0.0f},
    };
    for (const Case& c : cases) {
        const GreetingPair pair = greeting_pair(c.p);
        EXPECT_EQ(pair.k, c.k) << c.p;
        EXPECT_NEAR(pair.phase, c.phase, 1e-4) << c.p;
    }
}

TEST(GreetingsDistance, FoldsOnceAtSixty) {
    EXPECT_EQ(greeting_distance(0, 0, 3, 4), 25);
    EXPECT_EQ(greeting_distance(0, 0, 100, 0), 400);    // folded: 120 - 100
    EXPECT_EQ(greeting_distance(0, 0, 300, 0), 32400);  // 300 - 0 > 60 -> 120 - 300 = -180
    EXPECT_EQ(greeting_distance(119, 0, 0, 0), 1);
}

class GreetingsScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(160, 120, &error)) << error;
        prepare_show(show, gl);
    }
    void TearDown() override {
        greetings.release();
        show.release_resources();
    }
    OffscreenGL gl;
    Show show;
    ShowRandom random;
    Greetings greetings{random, show.fonts()};
};

// Reseeds with 16891 and takes six draws per seed.
TEST_F(GreetingsScene, InitialiserReseedsAndDrawsSixPerSeed) {
    random.seed_random(16891);
    for (int i = 0; i < 6 * GREETING_SEEDS; ++i) random.random_unit();
    const std::uint32_t expected = random.random_state();
    random.seed_random(5);
    greetings.init();
    EXPECT_EQ(random.random_state(), expected);
    const GreetingSeed first = greetings.seeds()[0];
    greetings.release();
    greetings.init();
    EXPECT_EQ(greetings.seeds()[0].radius, first.radius);
    EXPECT_EQ(greetings.seeds()[0].angular_speed, first.angular_speed);
    for (int i = 0; i < GREETING_GRID * GREETING_GRID; ++i) ASSERT_EQ(greetings.distance_grid()[i], 0.0f);
}

TEST_F(GreetingsScene, RedTextOverBlackSquaresOnlyInsideTheWindow) {
    greetings.init();
    EXPECT_TRUE(all_white(draw_scene_pixels(gl, greetings, 0.0f)));
    // The middle of the tenth pair: squares and text fully shown.
    const PixelCount middle = count_pixels(draw_scene_pixels(gl, greetings, 9.5f / 19));
    EXPECT_GT(middle.dark, 500);
    EXPECT_GT(middle.red, 100);
    // At the start of a pair the text is gone while the squares stay.
    const PixelCount pair_start = count_pixels(draw_scene_pixels(gl, greetings, 9.0f / 19 + 1e-6f));
    EXPECT_GT(pair_start.dark, 500);
    EXPECT_EQ(pair_start.red, 0);
    EXPECT_TRUE(all_white(draw_scene_pixels(gl, greetings, 1.0f)));
}
