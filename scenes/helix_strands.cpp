#include "scenes/helix_strands.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "toolkit/fog.h"
#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"
#include "toolkit/random.h"

namespace {

// A regular coil: equal steps, each turned by the same polar and azimuth angles.
void walk_helix(ShowRandom& random, HelixStrand& strand) {
    const double u7 = random.random_unit();
    const double u8 = random.random_unit();
    const double u9 = random.random_unit();
    const double u10 = random.random_unit();
    const double u11 = random.random_unit();
    float theta = static_cast<float>(double(6.283184f) * u7);
    float phi = static_cast<float>(double(6.283184f) * u8);
    const float theta_turn = static_cast<float>(0.5 * u9);
    const float phi_turn = static_cast<float>(0.5 * u10);
    const float step = static_cast<float>(0.2 * u11 + 0.1);

    Vec3 position;
    for (int k = 0; k < strand.point_count; ++k) {
        strand.points[k] = position;
        position = position + spherical_point(step, theta, phi);
        theta = theta + theta_turn;
        phi = phi + phi_turn;
    }
}

// The draws happen in exactly this order; the first of each triple gives z.
void build_strand(ShowRandom& random, HelixStrand& strand) {
    const double u1 = random.random_unit();
    const double u2 = random.random_unit();
    const double u3 = random.random_unit();
    strand.root = Vec3(static_cast<float>(20.0 * (u3 - 0.5)), static_cast<float>(20.0 * (u2 - 0.5)),
                       static_cast<float>(20.0 * (u1 - 0.5)));
    strand.spin_start = Vec3(0, 0, 0);
    const double u4 = random.random_unit();
    const double u5 = random.random_unit();
    const double u6 = random.random_unit();
    strand.spin_end = Vec3(static_cast<float>(0.2 * u6), static_cast<float>(0.2 * u5), static_cast<float>(0.2 * u4));
    strand.grow_start = 0.0f;
    strand.grow_end = 1.0f;
    strand.colour = random.crt_rand() % 100 < 16 ? Vec3(1, 0, 0) : Vec3(0, 0, 0);
    random.crt_rand();  // drawn and not used
    strand.point_count = HELIX_POINT_COUNT;
    strand.points.assign(HELIX_POINT_COUNT, Vec3());
    walk_helix(random, strand);
}

void set_strand_fog(float p) { enable_white_fog(static_cast<float>(0.4 * (std::cos(10.0 * p) + 1.0)), 15, 25); }

void draw_strand(LineBatch& lines, const HelixStrand& strand, float p, float fade) {
    const float g = linear_ramp(p, strand.grow_start, strand.grow_end);
    if (g < 0.001 || g > 0.999) return;
    const double grown = double(strand.point_count) * g;
    const int n = static_cast<int>(grown);
    const float tip = static_cast<float>(grown - n);
    const float a = static_cast<float>(0.7 * sine_hump(g, 0, 1, 3));

    glPushMatrix();
    glTranslatef(strand.root.x, strand.root.y, strand.root.z);
    const Vec3 spin = lerp(strand.spin_start, strand.spin_end, g);
    glRotatef(static_cast<float>(360.0 * spin.x), 1, 0, 0);
    glRotatef(static_cast<float>(360.0 * spin.y), 0, 1, 0);
    glRotatef(static_cast<float>(360.0 * spin.z), 0, 0, 1);
    lines.begin(GL_LINE_STRIP);
    for (int i = 0; i < n; ++i) {
        const float alpha = i == n - 1 ? static_cast<float>(double(a) * tip) : a;
        lines.colour(strand.colour.x, strand.colour.y, strand.colour.z, static_cast<float>(double(alpha) * fade));
        lines.vertex(&strand.points[i].x);
    }
    lines.end();
    glPopMatrix();
}
}  // namespace

void HelixStrands::init() {
    helix_strands_.assign(HELIX_STRAND_COUNT, HelixStrand());
    random_.crt_srand(168);
    for (HelixStrand& strand : helix_strands_) build_strand(random_, strand);
}

void HelixStrands::render(float p) {
    const float fade = sine_hump(p, 0, 1, 6);
    glLoadIdentity();
    gluLookAt(0, 0, -27, 0, 0, 0, 0, 1, 0);
    glRotatef(static_cast<float>(50.0 * p), 0.2f, 0.5f, 0.1f);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    lines_.set_width(4);
    set_strand_fog(p);
    for (const HelixStrand& strand : helix_strands_) draw_strand(lines_, strand, p, fade);
    glDisable(GL_FOG);
}

void HelixStrands::release() {
    // Frees every point array, then the table.
    std::vector<HelixStrand>().swap(helix_strands_);
}
