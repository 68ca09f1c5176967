#pragma once
// Ten thousand red streaks flowing on the plane y = 0 under a camera that
// sinks along a spline path.
#include <memory>

#include "scenes/scene.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"
#include "toolkit/cursor_list.h"
#include "toolkit/spline_path.h"
#include "toolkit/streak_particle.h"
#include "toolkit/streak_pass.h"
#include "toolkit/vec3.h"

// The flow's velocity at u and progress p (no y component at y = 0).
Vec3 streak_flow_velocity(const Vec3& u, float p);

class StreakFlow final : public Scene {
public:
    StreakFlow(ShowRandom& random, const PixelScale& pixels, ParallelHelpers& helpers)
        : random_(random), pixels_(pixels), helpers_(helpers) {}

    // The particles, continuing the random_unit sequence, and the camera path.
    void init() override;
    void render(float p) override;
    // The particles' step of one frame, as render takes it, without drawing.
    void advance(float p) override;
    void release() override;

    int particle_count() const;
    Vec3 camera(float p) const { return camera_path_->evaluate(p); }  // after init

private:
    ShowRandom& random_;
    const PixelScale& pixels_;
    // Share the particles' steps while frames are only stepped.
    ParallelHelpers& helpers_;
    float step_of(float p);

    std::unique_ptr<CursorList<StreakParticle>> particles_;
    // The particles while frames are only stepped (see advance).
    SteppedStreaks stepped_;
    std::unique_ptr<SplinePath> camera_path_;
    float previous_progress_ = 0.0f;
};
