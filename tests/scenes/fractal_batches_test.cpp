#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "platform/offscreen_gl.h"
#include "scenes/fractals.h"
#include "support/scene_frame.h"
#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"
#include "toolkit/random.h"

namespace {
void vertex2d(void*, double x, double y) { glVertex2d(x, y); }
void vertex2f(void*, double x, double y) { glVertex2f(static_cast<float>(x), static_cast<float>(y)); }

struct Walk {
    const char* name;
    void (*draw)(ShowRandom& random, PointBatch& dots, float q);    // the scene's own drawer
    void (*points)(ShowRandom& random, float q, FractalSink sink);  // its walk
    void (*vertex)(void*, double, double);
    float point_size, gain;
};

// The frame as the scene starts it, without its turn.
void start_frame(const OffscreenGL& gl) {
    begin_scene_frame(gl);
    glTranslatef(0, 0, -8);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
}

void seed_walks(ShowRandom& random) {
    random.seed_random(93186752u);
    random.crt_srand(1);
}

std::vector<float> current_colour() {
    std::vector<float> rgba(4);
    glGetFloatv(GL_CURRENT_COLOR, rgba.data());
    return rgba;
}

int dark_pixels(const std::vector<std::uint8_t>& rgba) {
    int n = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) n += rgba[i] < 250;
    return n;
}
}  // namespace

// The drawers hand their walk to GL in many short draws from vertex arrays;
// the picture must be that of the whole walk in one glBegin/glEnd: no point
// lost, doubled or drawn in another colour or size where one draw ends and
// the next begins, and the current colour left as immediate mode leaves it.
TEST(FractalBatches, DrawTheSamePixelsAsTheWalkInOnePrimitive) {
    OffscreenGL gl;
    std::string error;
    ASSERT_TRUE(create_scene_context(gl, &error)) << error;
    const PixelScale pixels;
    PointBatch dots(pixels);
    const Walk walks[] = {
        {"similarity", draw_similarity_fractal, similarity_fractal_points, vertex2d, 2, 3},
        {"mobius", draw_mobius_fractal, mobius_fractal_points, vertex2d, 2, 3},
        {"inverse julia", draw_inverse_julia, inverse_julia_points, vertex2f, 3, 1},
        {"polar", draw_polar_fractal, polar_fractal_points, vertex2d, 2, 3},
    };
    ShowRandom random;
    for (const Walk& walk : walks) {
        const float q = 0.1f;  // faint points: a point drawn twice shows
        start_frame(gl);
        seed_walks(random);
        glColor4f(1, 0, 0, 1);
        walk.draw(random, dots, q);
        const std::vector<float> batched_colour = current_colour();
        const std::vector<std::uint8_t> batched = read_frame(gl);

        start_frame(gl);
        seed_walks(random);
        glPointSize(pixels.size(walk.point_size));
        glBegin(GL_POINTS);
        glColor4f(0, 0, 0, sine_hump(q, 0, 1, walk.gain));
        walk.points(random, q, FractalSink{walk.vertex, nullptr});
        glEnd();
        const std::vector<float> whole_colour = current_colour();
        const std::vector<std::uint8_t> whole = read_frame(gl);

        EXPECT_GT(dark_pixels(whole), 200) << walk.name;
        EXPECT_TRUE(batched == whole) << walk.name;
        EXPECT_EQ(batched_colour, whole_colour) << walk.name;
    }
}
