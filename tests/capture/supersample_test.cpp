#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scenes/greetings.h"
#include "support/scene_frame.h"
#include "toolkit/pixel_size.h"
#include "tools/capture/output_frame.h"
#include "tools/capture/supersample_filter.h"

TEST(SupersampleFilter, AveragesEachBlockRoundedAndKeepsUniformBlocks) {
    // A 2 x 1 output from 4 x 2 samples: a white-and-black block, a uniform
    // grey one; alpha alike.
    const std::vector<std::uint8_t> src = {
        255, 255, 255, 255, 0,   0, 0, 255, 77, 77, 77, 255, 77, 77, 77, 255,
        0,   0,   0,   255, 255, 0, 0, 0,   77, 77, 77, 255, 77, 77, 77, 255,
    };
    std::vector<std::uint8_t> dst(2 * 4 + 4, 9);  // one spare pixel past the row
    reduce_supersampled(src.data(), 2, 1, 2, dst.data(), dst.size());
    const std::vector<std::uint8_t> expected = {128, 64, 64, 191, 77, 77, 77, 255, 9, 9, 9, 9};
    EXPECT_EQ(dst, expected);
}

TEST(SupersampleFilter, WritesRowsAtTheGivenStride) {
    const int n = 3, width = 2, height = 2;
    std::vector<std::uint8_t> src(std::size_t(width * n) * height * n * 4);
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = std::uint8_t(i / 4 / (width * n) / n * 100);
    const std::size_t stride = 5 * 4;
    std::vector<std::uint8_t> dst(stride * height, 7);
    reduce_supersampled(src.data(), width, height, n, dst.data(), stride);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[4], 0);
    EXPECT_EQ(dst[stride], 100);
    EXPECT_EQ(dst[stride + 4 + 3], 100);
    EXPECT_EQ(dst[8], 7) << "past the row's width nothing is written";
}

// Noise through every block size the filter has a way for, rows wider than
// the pieces it sums at a time: each output byte is its block's rounded mean.
TEST(SupersampleFilter, EveryPixelIsItsBlocksRoundedMean) {
    const int width = 300, height = 3;
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::uint8_t> src(std::size_t(width * n) * height * n * 4);
        std::uint32_t seed = 7u + std::uint32_t(n);
        for (std::uint8_t& b : src) {
            seed = seed * 1664525u + 1013904223u;
            b = std::uint8_t(seed >> 24);
        }
        const std::size_t stride = std::size_t(width + 1) * 4;
        std::vector<std::uint8_t> dst(stride * height, 7);
        reduce_supersampled(src.data(), width, height, n, dst.data(), stride);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 4; ++c) {
                    unsigned sum = 0;
                    for (int dy = 0; dy < n; ++dy)
                        for (int dx = 0; dx < n; ++dx)
                            sum += src[((std::size_t(y) * n + dy) * width * n + std::size_t(x) * n + dx) * 4 + c];
                    const unsigned mean = (sum + unsigned(n * n) / 2) / unsigned(n * n);
                    wrong += dst[stride * y + std::size_t(x) * 4 + c] != mean;
                }
            }
            EXPECT_EQ(dst[stride * y + std::size_t(width) * 4], 7) << "the spare pixel is left";
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The 4:3 picture in the output frame as the fullscreen show places it.
TEST(CaptureLayout, CentresTheFourThreePicture) {
    struct Case {
        int w, h, n;
        PixelRect picture;
        bool direct;
    };
    const Case cases[] = {
        {1024, 768, 1, {0, 0, 1024, 768}, true},      {1024, 768, 2, {0, 0, 1024, 768}, false},
        {1920, 1080, 1, {240, 0, 1440, 1080}, false}, {3840, 2160, 2, {480, 0, 2880, 2160}, false},
        {1280, 1024, 1, {0, 32, 1280, 960}, false},   {320, 240, 3, {0, 0, 320, 240}, false},
    };
    for (const Case& c : cases) {
        const CaptureLayout layout = capture_layout(c.w, c.h, c.n);
        EXPECT_EQ(layout.picture.x, c.picture.x) << c.w;
        EXPECT_EQ(layout.picture.y, c.picture.y) << c.w;
        EXPECT_EQ(layout.picture.width, c.picture.width) << c.w;
        EXPECT_EQ(layout.picture.height, c.picture.height) << c.w;
        EXPECT_EQ(layout.drawn_width(), c.picture.width * c.n) << c.w;
        EXPECT_EQ(layout.direct(), c.direct) << c.w;
    }
}

// Line widths and point sizes follow the supersampling, and above the
// show's own picture heights (768 and 1024 lines; a 1280x1024 frame holds
// a 1280x960 picture) the picture's height over 768 as well; only there are
// points and lines drawn as the plain picture's ones scaled up.
TEST(CaptureLayout, PixelScaleGrowsOnlyAboveTheShowsSizes) {
    struct Case {
        int w, h, n;
        float scale;
        bool scaled_shapes;
    };
    const Case cases[] = {
        {1024, 768, 1, 1.0f, false},     {1024, 768, 2, 2.0f, false},    {1280, 1024, 1, 1.0f, false},
        {1280, 1024, 2, 2.0f, false},    {320, 240, 3, 3.0f, false},     {1366, 1024, 1, 1.0f, false},
        {1920, 1080, 1, 1.40625f, true}, {1920, 1080, 2, 2.8125f, true}, {4096, 3072, 1, 4.0f, true},
        {3840, 2160, 2, 5.625f, true},   {7680, 4320, 1, 5.625f, true},
    };
    for (const Case& c : cases) {
        const PixelScale pixels = drawing_pixel_scale(capture_layout(c.w, c.h, c.n));
        EXPECT_FLOAT_EQ(pixels.factor(), c.scale) << c.w << "x" << c.h << " at " << c.n;
        EXPECT_EQ(pixels.scaled_shapes(), c.scaled_shapes) << c.w << "x" << c.h << " at " << c.n;
    }
}

namespace {
// Keeps the last frame it is given.
class KeepingSink : public FrameSink {
public:
    bool claim(std::int64_t, std::int32_t) override { return true; }
    bool take(std::int64_t, std::int32_t, const std::uint8_t* rgba, int w, int h, std::string*) override {
        width = w;
        height = h;
        pixels.assign(rgba, rgba + std::size_t(w) * h * 4);
        return true;
    }
    bool finished() const override { return false; }
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

std::uint8_t red_at(const KeepingSink& sink, int x, int y) {
    return sink.pixels[(std::size_t(y) * sink.width + x) * 4];
}
}  // namespace

TEST(OutputFrameSink, PlacesTheReducedPictureOnBlackBorders) {
    // 16x9 output: a 12x9 picture at x = 2, drawn at 2x as white.
    const CaptureLayout layout = capture_layout(16, 9, 2);
    ASSERT_EQ(layout.picture.width, 12);
    ASSERT_EQ(layout.picture.x, 2);
    KeepingSink kept;
    OutputFrameSink output(layout, kept);
    const std::vector<std::uint8_t> drawn(std::size_t(layout.drawn_width()) * layout.drawn_height() * 4, 255);
    for (int pass = 0; pass < 2; ++pass)
        ASSERT_TRUE(output.take(pass, 0, drawn.data(), layout.drawn_width(), layout.drawn_height(), nullptr));
    ASSERT_EQ(kept.width, 16);
    ASSERT_EQ(kept.height, 9);
    for (int y = 0; y < 9; ++y) {
        EXPECT_EQ(red_at(kept, 0, y), 0);
        EXPECT_EQ(red_at(kept, 1, y), 0);
        EXPECT_EQ(red_at(kept, 2, y), 255);
        EXPECT_EQ(red_at(kept, 13, y), 255);
        EXPECT_EQ(red_at(kept, 14, y), 0);
        EXPECT_EQ(kept.pixels[(std::size_t(y) * 16 + 15) * 4 + 3], 255) << "borders are opaque";
    }
}

namespace {
// Black and red on white, weighed by opacity: a pixel half covered by black
// counts half, so an edge counts the same whether it is drawn hard or
// smoothed over a few pixels.
struct Coverage {
    double black = 0;  // mean of (255 - red) / 255: red marks add nothing
    double red = 0;    // mean of (red - green) / 255: black marks add nothing
    int greys = 0;     // distinct grey levels between black and white
    double edge = 0;   // share of pixels with such a grey
};

Coverage coverage_of(const std::vector<std::uint8_t>& rgba) {
    Coverage c;
    std::set<int> levels;
    const double pixels = double(rgba.size() / 4);
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        c.black += (255 - r) / 255.0 / pixels;
        if (r > g) c.red += (r - g) / 255.0 / pixels;
        if (r == g && g == b && r > 0 && r < 255) {
            levels.insert(r);
            c.edge += 1 / pixels;
        }
    }
    c.greys = int(levels.size());
    return c;
}

// One scene at progress p drawn at 320x240 times n, with the pixel sizes
// scaled, and reduced to 320x240.
std::vector<std::uint8_t> draw_reduced(const char* scene_name, float p, int n) {
    const CaptureLayout layout = capture_layout(320, 240, n);
    OffscreenGL gl;
    std::string error;
    EXPECT_TRUE(gl.create(layout.drawn_width(), layout.drawn_height(), &error)) << error;
    Show show;
    prepare_show(show, gl);
    ShowRandom random;
    PixelScale pixels;
    pixels.set(n);
    std::unique_ptr<Scene> scene =
        scene_table[find_scene(scene_name)].make(SceneResources{random, show.fonts(), pixels, show.scenes().helpers()});
    scene->init();
    const std::vector<std::uint8_t> drawn = draw_scene_pixels(gl, *scene, p, pixels);
    scene->release();
    show.release_resources();
    KeepingSink kept;
    OutputFrameSink output(layout, kept);
    EXPECT_TRUE(output.take(0, 0, drawn.data(), gl.width(), gl.height(), nullptr));
    return kept.pixels;
}
}  // namespace

// Drawn at twice the size and reduced, a scene covers what it covers when
// drawn plainly (its line widths, point sizes and text scaled with it), but
// its edges gain grey levels.
TEST(Supersampling, KeepsCoverageAndSmoothsEdges) {
    struct Case {
        const char* scene;  // in the show's scene table
        float p;
    };
    const Case cases[] = {{"lorenz sphere", 0.5f}, {"greetings", 9.5f / 19}};
    for (const Case& c : cases) {
        const Coverage plain = coverage_of(draw_reduced(c.scene, c.p, 1));
        const Coverage smooth = coverage_of(draw_reduced(c.scene, c.p, 2));
        EXPECT_GT(plain.black, 0.005) << c.scene;
        EXPECT_NEAR(smooth.black, plain.black, 0.05 * plain.black) << c.scene;
        EXPECT_NEAR(smooth.red, plain.red, 0.05 * plain.red) << c.scene;
        EXPECT_GT(smooth.edge, plain.edge) << c.scene;
        EXPECT_GE(smooth.greys, plain.greys) << c.scene;
    }
}
