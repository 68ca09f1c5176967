// The helix strands, fractals and aggregate scenes drawn offscreen: white at
// both ends of their windows, their own colours in between.
#include <gtest/gtest.h>

#include <string>

#include "scenes/aggregate.h"
#include "scenes/fractals.h"
#include "scenes/helix_strands.h"
#include "support/scene_frame.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
class GrowthSceneFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gl_ = new OffscreenGL();
        std::string error;
        ok_ = gl_->create(160, 120, &error);
        if (!ok_) error_ = error;
        if (ok_) {
            helix_ = new HelixStrands(random, pixels);
            helix_->init();
            aggregate_ = new Aggregate(random, pixels);
            aggregate_->init();
        }
    }
    static void TearDownTestSuite() {
        if (ok_) {
            helix_->release();
            delete helix_;
            helix_ = nullptr;
            aggregate_->release();
            delete aggregate_;
            aggregate_ = nullptr;
        }
        delete gl_;
        gl_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ok_) << error_; }

    static ToneCount tones_at(Scene& scene, float p) { return count_tones(draw_scene_pixels(*gl_, scene, p)); }

    static inline OffscreenGL* gl_ = nullptr;
    static inline ShowRandom random;
    static inline PixelScale pixels;
    static inline HelixStrands* helix_ = nullptr;
    static inline Aggregate* aggregate_ = nullptr;
    static inline bool ok_ = false;
    static inline std::string error_;
};

constexpr int PIXELS = 160 * 120;
}  // namespace

TEST_F(GrowthSceneFrames, HelixStrandsShowBlackAndRedMidway) {
    const ToneCount n = tones_at(*helix_, 0.5f);
    EXPECT_GT(n.dark, 300);
    EXPECT_GT(n.reddish, 30);
    EXPECT_GT(n.white + n.pale, PIXELS / 3) << n.white;  // the fog whitens the back of the cube
}

TEST_F(GrowthSceneFrames, AggregateShowsRedCentreMidway) {
    const ToneCount n = tones_at(*aggregate_, 0.5f);
    EXPECT_GT(n.reddish, 100);
    EXPECT_GT(n.white + n.pale, PIXELS / 2) << n.white;
}

TEST_F(GrowthSceneFrames, EachFractalDrawsDarkPointsInItsQuarter) {
    ShowRandom walks;
    const PixelScale pixels;
    ChaosFractals fractals{walks, pixels};
    for (float p : {0.125f, 0.375f, 0.625f, 0.875f}) {
        const ToneCount n = tones_at(fractals, p);
        EXPECT_GT(n.dark, 200) << "p = " << p << ", pale " << n.pale << ", white " << n.white;
        EXPECT_EQ(n.reddish, 0) << "p = " << p;
    }
    EXPECT_EQ(tones_at(fractals, 0.5f).white, PIXELS);  // the blank between quarters
}
