#pragma once
// Eight thousand red streaks swarming in a cube that turns once about a
// tilted axis: the show's closing scene.
#include <memory>

#include "scenes/scene.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"
#include "toolkit/cursor_list.h"
#include "toolkit/streak_particle.h"
#include "toolkit/streak_pass.h"
#include "toolkit/vec3.h"

// The swarm's velocity at u and progress p.
Vec3 streak_swarm_velocity(const Vec3& u, float p);

class StreakSwarm final : public Scene {
public:
    StreakSwarm(ShowRandom& random, const PixelScale& pixels, ParallelHelpers& helpers)
        : random_(random), pixels_(pixels), helpers_(helpers) {}

    // The particles, continuing the random_unit sequence.
    void init() override;
    void render(float p) override;
    // The particles' step of one frame, as render takes it, without drawing.
    void advance(float p) override;
    void release() override;

    int particle_count() const;

private:
    ShowRandom& random_;
    const PixelScale& pixels_;
    // Share the particles' steps while frames are only stepped.
    ParallelHelpers& helpers_;
    float step_of(float p);

    std::unique_ptr<CursorList<StreakParticle>> particles_;
    // The particles while frames are only stepped (see advance).
    SteppedStreaks stepped_;
    float previous_progress_ = 0.0f;
};
