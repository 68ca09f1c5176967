#pragma once
// Eight thousand red streaks swarming in a cube that turns once about a
// tilted axis: the show's closing scene.
#include "toolkit/vec3.h"

// The swarm's velocity at u and progress p.
Vec3 streak_swarm_velocity(const Vec3& u, float p);

void init_streak_swarm();
void render_streak_swarm(float p);
// The particles' step of one frame, as render_streak_swarm takes it, without drawing.
void advance_streak_swarm(float p);
void release_streak_swarm();

int streak_swarm_particle_count();  // for tests
