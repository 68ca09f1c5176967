#include "scenes/greetings.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>

#include "toolkit/ramps.h"
#include "toolkit/random.h"
#include "toolkit/text.h"

int greeting_distance(int a, int b, int c, int d) {
    int dx = std::abs(a - c);
    int dy = std::abs(b - d);
    // Folded once only: seeds far outside the square stay far away.
    if (dx > 60) dx = 120 - dx;
    if (dy > 60) dy = 120 - dy;
    return dx * dx + dy * dy;
}

GreetingPair greeting_pair(float p) {
    const double scaled = 19.0 * p;
    GreetingPair pair;
    pair.k = 1 - static_cast<int>(std::trunc(-scaled));
    pair.phase = static_cast<float>(scaled - std::trunc(scaled));
    return pair;
}

void Greetings::place_seeds(int k, float p) {
    for (int s = 0; s < k && s < GREETING_SEEDS; ++s) {
        GreetingSeed& seed = seed_table_[s];
        const float a = static_cast<float>(6.283184f * (double(p) * seed.angular_speed + seed.angle_phase));
        seed.position = Vec3(static_cast<float>(seed.radius * (std::sin(double(a)) + 2.0 * p)),
                             static_cast<float>(seed.radius * std::cos(double(a))), 0.0f);
    }
}

void Greetings::fill_distance_grid(int k) {
    const int active = k < GREETING_SEEDS ? k : GREETING_SEEDS;
    for (int j = 0; j < GREETING_GRID; ++j) {
        for (int i = 0; i < GREETING_GRID; ++i) {
            int nearest = 1000000;
            for (int s = 0; s < active; ++s) {
                const Vec3& pos = seed_table_[s].position;
                const int d = greeting_distance(i, j, static_cast<int>(pos.x), static_cast<int>(pos.y));
                if (d < nearest) nearest = d;
            }
            distance_grid_[j * GREETING_GRID + i] = static_cast<float>(nearest * 0.00390625);
        }
    }
}

void Greetings::draw_squares(float p, float fade) const {
    const float scale = static_cast<float>(360.0 * std::pow(1.57296 * linear_ramp(p, 0.9f, 1.0f), 29.0) + 160.0);
    const float gain = static_cast<float>(1.3 * linear_ramp(p, 0.0f, 0.1f));
    glBegin(GL_QUADS);
    glColor4f(0, 0, 0, fade);
    for (int j = 0; j < GREETING_GRID; ++j) {
        for (int i = 1; i < GREETING_GRID; ++i) {
            const float d = distance_grid_[j * GREETING_GRID + i - 1] - distance_grid_[j * GREETING_GRID + i];
            const float h = static_cast<float>(0.3 + double(gain) * d);
            const Vec3 m = Vec3(static_cast<float>(i * double(0.008333334f) - 0.5),
                                static_cast<float>(j * double(0.008333334f) - 0.5), static_cast<float>(-0.04 * d)) *
                           scale;
            const Vec3 corners[4] = {m + Vec3(-h, -h, 0), m + Vec3(h, -h, 0), m + Vec3(h, h, 0), m + Vec3(-h, h, 0)};
            for (const Vec3& c : corners) glVertex3fv(&c.x);
        }
    }
    glEnd();
}

void Greetings::draw_greeting_pair(const GreetingPair& pair) const {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 0, 0, sine_hump(pair.phase, 0, 1, 1));
    glPushMatrix();
    glScalef(20, 20, 20);
    glRotatef(180, 0, 1, 0);
    glTranslatef(-3.2f, 0, 0);
    glPushMatrix();
    fonts_.draw_outline_text(greeting_row(2 * pair.k - 1));
    glPopMatrix();
    glPushMatrix();
    glTranslatef(0, -0.9f, 0);
    fonts_.draw_outline_text(greeting_row(2 * pair.k));
    glPopMatrix();
    glPopMatrix();
}
void Greetings::init() {
    distance_grid_.assign(GREETING_GRID * GREETING_GRID, 0.0f);
    seed_table_.assign(GREETING_SEEDS, GreetingSeed());
    random_.seed_random(16891);
    for (int s = 0; s < GREETING_SEEDS; ++s) {
        random_.random_unit();  // two draws taken and not used
        random_.random_unit();
        const float u3 = static_cast<float>(random_.random_unit());
        const float u4 = static_cast<float>(random_.random_unit());
        const float u5 = static_cast<float>(random_.random_unit());
        const float u6 = static_cast<float>(random_.random_unit());
        GreetingSeed& seed = seed_table_[s];
        seed.radius = static_cast<float>(128.0 * (1.0 - double(u3) * u4));
        seed.angle_phase = u5;
        seed.angular_speed = static_cast<float>(double(u6) + 1.0 - seed.radius / 64.0);
    }
}

void Greetings::render(float p) {
    if (seed_table_.empty()) return;  // not started up
    const float fade = sine_hump(p, 0, 1, 26);
    glLoadIdentity();
    gluLookAt(20 + 70.0 * p, 0, -140 - 25.0 * p, 0, 0, 0, 0, 1, 0);
    glRotatef(20 * p, 0.2f, 0.1f, 0.54f);
    glRotatef(-45, 0, 1, 0);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);

    const GreetingPair pair = greeting_pair(p);
    place_seeds(pair.k, p);
    fill_distance_grid(pair.k);
    draw_squares(p, fade);
    // At p = 1 the pair would point past the table; its opacity is 0 anyway.
    if (pair.k <= 19) draw_greeting_pair(pair);
}

void Greetings::release() {
    std::vector<float>().swap(distance_grid_);
    std::vector<GreetingSeed>().swap(seed_table_);
}
