// nolv_make_icon: the program's icon, drawn from the show's own Lorenz
// curve: the butterfly in black on a white disc ringed in the show's red,
// on a transparent background. Small sizes get a shorter, bolder curve so
// that the mark still reads at 16 pixels. Drawn four times larger and
// averaged down, so every edge is smooth without GL's line smoothing.
//   nolv_make_icon OUT.png [SIZE]
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "platform/png_writer.h"
#include "scenes/lorenz_sphere.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"

namespace {
constexpr int SUPERSAMPLE = 4;
constexpr float DISC_RADIUS = 0.97f;
constexpr int DISC_SEGMENTS = 192;
constexpr int CURVE_SKIP = 200;  // the climb from the start state onto the attractor

// How the mark is drawn at one icon size, in icon pixels.
struct IconStyle {
    float ring_width;
    float line_width;
    int curve_points;
};

IconStyle style_for(int size) {
    IconStyle style;
    style.ring_width = std::max(1.5f, size / 20.0f);
    style.line_width = std::max(1.1f, size / 90.0f);
    // Fewer loops where they would run together.
    style.curve_points = size <= 16 ? 320 : size <= 32 ? 600 : size <= 64 ? 1000 : size <= 128 ? 1800 : 3000;
    return style;
}

void fill_disc(float radius, float r, float g, float b) {
    glColor4f(r, g, b, 1);
    glBegin(GL_TRIANGLE_FAN);
    glVertex2f(0, 0);
    for (int i = 0; i <= DISC_SEGMENTS; ++i) {
        const double a = 6.283185307179586 * i / DISC_SEGMENTS;
        glVertex2f(static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a)));
    }
    glEnd();
}

// The butterfly seen along y (x across, z up), fitted into the disc.
void draw_curve(std::span<const Vec3> curve, int points) {
    const std::span<const Vec3> shown = curve.subspan(CURVE_SKIP, points);
    float x_min = 1e9f, x_max = -1e9f, z_min = 1e9f, z_max = -1e9f;
    for (const Vec3& v : shown) {
        x_min = std::min(x_min, v.x);
        x_max = std::max(x_max, v.x);
        z_min = std::min(z_min, v.z);
        z_max = std::max(z_max, v.z);
    }
    const float scale = 1.2f / std::max(x_max - x_min, z_max - z_min);
    const float x_mid = (x_min + x_max) / 2, z_mid = (z_min + z_max) / 2;
    glColor4f(0, 0, 0, 1);
    glBegin(GL_LINE_STRIP);
    for (const Vec3& v : shown) glVertex2f((v.x - x_mid) * scale, (v.z - z_mid) * scale);
    glEnd();
}

void draw_icon(const LorenzSphere& lorenz, int pixels, const IconStyle& style) {
    glViewport(0, 0, pixels, pixels);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LINE_SMOOTH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    const float unit_per_pixel = 2.0f / (pixels / SUPERSAMPLE);
    fill_disc(DISC_RADIUS, 0.8f, 0.05f, 0.05f);
    fill_disc(DISC_RADIUS - style.ring_width * unit_per_pixel, 1, 1, 1);
    glLineWidth(style.line_width * SUPERSAMPLE);
    draw_curve(lorenz.curve_points(), style.curve_points);
}

// Averages each SUPERSAMPLE x SUPERSAMPLE block, weighting colour by
// coverage so that the transparent surround does not darken the edges.
std::vector<std::uint8_t> downsample(const std::vector<std::uint8_t>& big, int size) {
    const int big_size = size * SUPERSAMPLE;
    std::vector<std::uint8_t> small(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < SUPERSAMPLE; ++j) {
                for (int i = 0; i < SUPERSAMPLE; ++i) {
                    const std::uint8_t* p =
                        &big[(static_cast<std::size_t>(y * SUPERSAMPLE + j) * big_size + x * SUPERSAMPLE + i) * 4];
                    const double a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
                    sum[3] += a;
                }
            }
            std::uint8_t* out = &small[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c) out[c] = sum[3] > 0 ? std::uint8_t(std::lround(sum[c] / sum[3])) : 0;
            out[3] = static_cast<std::uint8_t>(std::lround(255.0 * sum[3] / (SUPERSAMPLE * SUPERSAMPLE)));
        }
    }
    return small;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(
            "usage: nolv_make_icon OUT.png [SIZE]\n"
            "Draws the program's icon (the show's Lorenz curve on a white disc ringed in\n"
            "red, transparent around it; SIZE x SIZE pixels, 256 unless given, 16 to 1024)\n"
            "and writes it as a PNG. The build runs it for each installed size.\n",
            stdout);
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fputs("usage: nolv_make_icon OUT.png [SIZE]\n", stderr);
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fputs("nolv_make_icon: SIZE must be 16 to 1024\n", stderr);
        return 2;
    }
    OffscreenGL gl;
    std::string error;
    if (!gl.create(size * SUPERSAMPLE, size * SUPERSAMPLE, &error)) {
        std::fprintf(stderr, "nolv_make_icon: %s\n", error.c_str());
        return 1;
    }
    ShowRandom random;        // the dots are not drawn: any state serves
    const PixelScale pixels;  // the curve is drawn by the icon itself
    LorenzSphere lorenz(random, pixels);
    lorenz.init();
    draw_icon(lorenz, size * SUPERSAMPLE, style_for(size));
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    lorenz.release();
    const std::vector<std::uint8_t> icon = downsample(rgba, size);
    if (!write_png(argv[1], size, size, icon.data(), RowOrder::BOTTOM_UP, &error, PngAlpha::KEEP)) {
        std::fprintf(stderr, "nolv_make_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
