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

CursorList<StreakParticle>* flow_particles = nullptr;
// The particles while frames are only stepped (see advance_streak_flow).
SteppedStreaks flow_stepped;
SplinePath* flow_camera_path = nullptr;
float flow_previous_progress = 0.0f;

const float flow_camera_keys[12][3] = {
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

void init_streak_flow() {
    flow_particles = new CursorList<StreakParticle>;
    for (int i = 0; i < FLOW_PARTICLES; ++i)
        flow_particles->append(new StreakParticle(flow_birth.volume, flow_birth.base_life, flow_birth.extent));
    flow_camera_path = new SplinePath;
    for (const auto& key : flow_camera_keys) flow_camera_path->add_point(Vec3(key[0], key[1], key[2]));
}

namespace {
// The step of this frame: 1.5 times the change of progress since the last.
float flow_step(float p) {
    const float delta = p - flow_previous_progress;
    flow_previous_progress = p;
    return 1.5f * delta;
}

auto flow_field(const FlowTerms& terms) {
    return [&terms](const Vec3& position) { return flow_velocity(position, terms) * 40.0f; };
}
}  // namespace

void render_streak_flow(float p) {
    const float fade = sine_hump(p, 0, 1, 6);
    const float dt = flow_step(p);
    if (flow_stepped.holding()) flow_stepped.give_back(*flow_particles);

    glLoadIdentity();
    const Vec3 eye = flow_camera_path->evaluate(p);
    gluLookAt(eye.x, eye.y, eye.z, 0, 0, 0, 0, 1, 0);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(pixel_size(3));
    glBegin(GL_LINES);
    const FlowTerms terms = flow_terms(p);
    run_streak_pass(*flow_particles, dt, 6.7f, fade, flow_birth, flow_field(terms));
    glEnd();
}

void advance_streak_flow(float p) {
    const float dt = flow_step(p);
    const FlowTerms terms = flow_terms(p);
    if (!flow_stepped.holding()) flow_stepped.take(*flow_particles);
    flow_stepped.step(dt, 6.7f, flow_birth, flow_field(terms));
}

void release_streak_flow() {
    flow_stepped.drop();
    if (flow_particles) flow_particles->clear();
    delete flow_particles;
    flow_particles = nullptr;
    delete flow_camera_path;
    flow_camera_path = nullptr;
}

int streak_flow_particle_count() {
    if (flow_stepped.holding()) return flow_stepped.count();
    return flow_particles ? flow_particles->count() : 0;
}

Vec3 streak_flow_camera(float p) { return flow_camera_path->evaluate(p); }
