/*
 * Gives a particle a random life and start, then ages, moves and draws it. Each step saves the old
 * position in previous before moving, and draw joins the two, so the streak's length is the
 * distance of the last step. The life left, as a share of initial_life, sets the opacity.
 */
#include "toolkit/streak_particle.h"

#include <GL/gl.h>

#include "toolkit/ramps.h"
#include "toolkit/random.h"

namespace {
constexpr float MIN_STEP = 0.0015f;
constexpr float OUTSIDE_AGEING = 5.0f;

float spread(double r, float extent) { return static_cast<float>((2.0 * r - 1.0) * extent); }
}  // namespace

StreakParticle::StreakParticle(ShowRandom& random, bool volume, float base_life, float extent) {
    const double r = random.random_unit();
    // The random part does not scale with base_life: r = 0.5 and base_life = 2 give 0.15 + 1.4 =
    // 1.55.
    life = initial_life = static_cast<float>(0.3f * r + 0.7f * double(base_life));
    // The first draw gives z, the next y (volume only), the last x.
    if (volume) {
        // Named locals fix the order of the draws; C++ leaves the evaluation order of function
        // arguments open.
        const double r1 = random.random_unit();
        const double r2 = random.random_unit();
        const double r3 = random.random_unit();
        position = Vec3(spread(r3, extent), spread(r2, extent), spread(r1, extent));
    } else {
        const double r1 = random.random_unit();
        const double r2 = random.random_unit();
        position = Vec3(spread(r2, extent), 0.0f, spread(r1, extent));
    }
    previous = position;
}

bool StreakParticle::step(float dt, float bound, const Vec3& velocity) {
    const auto outside = [bound](float c) { return c > bound || c < -bound; };
    const float factor = outside(position.x) || outside(position.y) || outside(position.z) ? OUTSIDE_AGEING : 1.0f;
    if (dt < MIN_STEP) dt = MIN_STEP;
    previous = position;
    life = static_cast<float>(double(life) - double(factor) * dt);
    // The negated test also ends a particle whose life is NaN. A dying particle returns before it
    // moves.
    if (!(life > 0.0f)) return false;
    position = Vec3(static_cast<float>(position.x + double(velocity.x) * dt),
                    static_cast<float>(position.y + double(velocity.y) * dt),
                    static_cast<float>(position.z + double(velocity.z) * dt));
    return true;
}

void StreakParticle::draw(float alpha) const {
    glColor4f(1.0f, 0.0f, 0.0f, alpha * sine_hump(life / initial_life, 0.0f, 1.0f, 3.0f));
    glVertex3fv(&position.x);
    glVertex3fv(&previous.x);
}
