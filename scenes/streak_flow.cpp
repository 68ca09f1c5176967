#include "scenes/streak_flow.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "toolkit/cursor_list.h"
#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"
#include "toolkit/spline_path.h"
#include "toolkit/streak_foci.h"
#include "toolkit/streak_pass.h"

namespace {
constexpr int FLOW_PARTICLES = 10000;
constexpr StreakBirth flow_birth = {false, 0.05f, 6.7f};

constexpr float flow_camera_keys[12][3] = {
    {1.1f, 15, -1.3f}, {1.1f, 15, -1.3f},  {1.1f, 15, -1.3f},  {1.1f, 15, -1.3f},
    {1.1f, 25, -1.3f}, {5.1f, 30, -1.3f},  {9.1f, 30, -1.3f},  {14.1f, 20, -1.3f},
    {17.1f, 6, -5.3f}, {21.1f, 6, -13.3f}, {19.1f, 8, -15.3f}, {14.1f, 11, -12.3f},
};

// wa * radial + (1 - wa) * (wb * swirl + (1 - wb) * wave), in double.
Vec3 blend_parts(const Vec3& radial, const Vec3& swirl, const Vec3& wave, double wa, double wb) {
    auto mix = [&](float r, float s, float w) { return float(wa * r + (1 - wa) * (wb * s + (1 - wb) * w)); };
    return Vec3(mix(radial.x, swirl.x, wave.x), mix(radial.y, swirl.y, wave.y), mix(radial.z, swirl.z, wave.z));
}

// What the field takes from the progress alone: the same for every
// particle of a frame, so worked out once per frame.
struct FlowTerms {
    float p;
    StreakFoci foci;
    float wa, wb;
};

FlowTerms flow_terms(float p) {
    FlowTerms terms;
    terms.p = p;
    terms.foci = streak_foci(p);
    terms.wa = float(std::fmin(1.0, 3.0 * (1.0 - linear_ramp(p, 0.0f, 0.6f))));
    terms.wb = float((1.0 - linear_ramp(p, 0.8f, 1.0f)) * (std::sin(24.0 * p) + 1.0) * 0.5);
    return terms;
}

Vec3 flow_velocity(const Vec3& u, const FlowTerms& terms) {
    const float p = terms.p;
    const double x = u.x, y = u.y, z = u.z;
    const double len = u.length();
    const Vec3 radial(float(0.1 * len * x), float(0.1 * len * y), float(0.1 * len * z));

    const float beta = float(std::sin(0.4 * p * distance_to_foci(u, terms.foci)));
    const Vec3 swirl(float(std::cos(double(beta))), 0.0f, float(std::sin(double(beta))));

    const float ten_p = 10.0f * p;
    const Vec3 wave(float(std::sin(0.51 * z + 0.6 * ten_p + 0.42 * x)), 0.0f,
                    float(std::sin(1.335 * 0.3 * x + 9.4 * p)));

    return blend_parts(radial, swirl, wave, terms.wa, terms.wb);
}
}  // namespace

Vec3 streak_flow_velocity(const Vec3& u, float p) { return flow_velocity(u, flow_terms(p)); }

void StreakFlow::init() {
    particles_ = std::make_unique<CursorList<StreakParticle>>();
    for (int i = 0; i < FLOW_PARTICLES; ++i) particles_->append(flow_birth.make(random_));
    camera_path_ = std::make_unique<SplinePath>();
    for (const auto& key : flow_camera_keys) camera_path_->add_point(Vec3(key[0], key[1], key[2]));
}

// The step of this frame: 1.5 times the change of progress since the last.
float StreakFlow::step_of(float p) {
    const float delta = p - previous_progress_;
    previous_progress_ = p;
    return 1.5f * delta;
}

namespace {
auto flow_field(const FlowTerms& terms) {
    return [&terms](const Vec3& position) { return flow_velocity(position, terms) * 40.0f; };
}
}  // namespace

void StreakFlow::render(float p) {
    if (!particles_) return;  // not started up
    const float fade = sine_hump(p, 0, 1, 6);
    const float dt = step_of(p);
    if (stepped_.holding()) stepped_.give_back(*particles_);

    glLoadIdentity();
    const Vec3 eye = camera_path_->evaluate(p);
    gluLookAt(eye.x, eye.y, eye.z, 0, 0, 0, 0, 1, 0);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(pixels_.size(3));
    glBegin(GL_LINES);
    const FlowTerms terms = flow_terms(p);
    run_streak_pass(*particles_, dt, 6.7f, fade, flow_birth, random_, flow_field(terms));
    glEnd();
}

void StreakFlow::advance(float p) {
    if (!particles_) return;
    const float dt = step_of(p);
    const FlowTerms terms = flow_terms(p);
    if (!stepped_.holding()) stepped_.take(*particles_);
    stepped_.step(dt, 6.7f, flow_birth, random_, helpers_, flow_field(terms));
}

void StreakFlow::release() {
    stepped_.drop();
    particles_.reset();  // frees every particle
    camera_path_.reset();
}

int StreakFlow::particle_count() const {
    if (stepped_.holding()) return stepped_.count();
    return particles_ ? particles_->count() : 0;
}
