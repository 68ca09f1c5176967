#pragma once
// Ten thousand red streaks flowing on the plane y = 0 under a camera that
// sinks along a spline path.
#include "toolkit/vec3.h"

// The flow's velocity at u and progress p (no y component at y = 0).
Vec3 streak_flow_velocity(const Vec3& u, float p);

void init_streak_flow();
void render_streak_flow(float p);
// The particles' step of one frame, as render_streak_flow takes it, without drawing.
void advance_streak_flow(float p);
void release_streak_flow();

// For tests.
int streak_flow_particle_count();
Vec3 streak_flow_camera(float p);
