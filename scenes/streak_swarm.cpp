#include "scenes/streak_swarm.h"

#include <GL/gl.h>

#include <cmath>

#include "toolkit/cursor_list.h"
#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"
#include "toolkit/streak_foci.h"
#include "toolkit/streak_pass.h"

namespace {
constexpr int SWARM_PARTICLES = 8000;
constexpr StreakBirth swarm_birth = {true, 0.05f, 10.0f};

// What the field takes from the progress alone: the same for every
// particle of a frame, so worked out once per frame.
struct SwarmTerms {
    float p;
    StreakFoci foci;
    double fifty_p, k, m;
};

SwarmTerms swarm_terms(float p) {
    SwarmTerms terms;
    terms.p = p;
    terms.foci = streak_foci(p);
    terms.fifty_p = float(50.0f * p);
    terms.k = linear_ramp(p, 0.0f, 0.25f);
    terms.m = float((std::cos(19.0 * p) + 1) * 0.5);
    return terms;
}

Vec3 swarm_velocity(const Vec3& u, const SwarmTerms& terms) {
    const float p = terms.p;
    const double x = u.x, y = u.y, z = u.z;
    const double len = u.length();
    const Vec3 radial(float(0.05 * len * x), float(0.05 * len * y), float(0.05 * len * z));

    const double beta = float(std::sin(double(p) * distance_to_foci(u, terms.foci)));
    const Vec3 swirl(float(5 * std::cos(beta)), float(5 * std::sin(beta) * std::sin(beta / 2)),
                     float(5 * std::sin(beta) * std::cos(beta / 2)));

    const double fifty_p = terms.fifty_p;
    const Vec3 wave(float(2 * std::sin(0.6 * fifty_p + 0.7 * x + 0.35 * y + 0.85 * z)),
                    float(2 * std::sin(0.8 * fifty_p + 0.35 * y)),
                    float(2 * std::sin(0.8 * x + 0.6675 * z + 47.0 * p)));

    const double k = terms.k;
    const double m = terms.m;
    auto mix = [&](float r, float s, float w) { return float((1 - k) * r + k * (m * s + (1 - m) * w)); };
    return Vec3(mix(radial.x, swirl.x, wave.x), mix(radial.y, swirl.y, wave.y), mix(radial.z, swirl.z, wave.z));
}
}  // namespace

Vec3 streak_swarm_velocity(const Vec3& u, float p) { return swarm_velocity(u, swarm_terms(p)); }

void StreakSwarm::init() {
    particles_ = std::make_unique<CursorList<StreakParticle>>();
    for (int i = 0; i < SWARM_PARTICLES; ++i) particles_->append(swarm_birth.make(random_));
}

// The step of this frame: the change of progress since the last.
float StreakSwarm::step_of(float p) {
    const float delta = p - previous_progress_;
    previous_progress_ = p;
    return delta;
}

namespace {
auto swarm_field(const SwarmTerms& terms) {
    return [&terms](const Vec3& position) { return swarm_velocity(position, terms) * 25.0f; };
}
}  // namespace

void StreakSwarm::render(float p) {
    if (!particles_) return;  // not started up
    const float fade = sine_hump(p, 0, 1, 3);
    const float dt = step_of(p);
    if (stepped_.holding()) stepped_.give_back(*particles_);

    glLoadIdentity();
    glTranslatef(0, 0, -45);
    glRotatef(360 * p, 0.2f, 0.9f, 0.4f);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glLineWidth(pixels_.size(3));
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glBegin(GL_LINES);
    const SwarmTerms terms = swarm_terms(p);
    run_streak_pass(*particles_, dt, 10.0f, fade, swarm_birth, random_, swarm_field(terms));
    glEnd();
    glPopMatrix();
}

void StreakSwarm::advance(float p) {
    if (!particles_) return;
    const float dt = step_of(p);
    const SwarmTerms terms = swarm_terms(p);
    if (!stepped_.holding()) stepped_.take(*particles_);
    stepped_.step(dt, 10.0f, swarm_birth, random_, helpers_, swarm_field(terms));
}

void StreakSwarm::release() {
    stepped_.drop();
    particles_.reset();  // frees every particle
}

int StreakSwarm::particle_count() const {
    if (stepped_.holding()) return stepped_.count();
    return particles_ ? particles_->count() : 0;
}
