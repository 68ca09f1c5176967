#pragma once
// A particle drawn as one red line segment from its previous to its current
// position; a cloud of them reads as short motion streaks.
#include "toolkit/vec3.h"

class ShowRandom;

struct StreakParticle {
    Vec3 position;
    Vec3 previous;  // position before the last step
    float life;     // remaining life, in the caller's time unit
    float initial_life;

    // Four random_unit draws with volume (start anywhere in the cube
    // [-extent, extent]^3), three without (start on the square of y = 0).
    StreakParticle(ShowRandom& random, bool volume, float base_life, float extent);

    // Ages by dt (five times as fast outside the box [-bound, bound]^3) and
    // moves by velocity * dt. dt has a floor of 0.0015. False once dead.
    bool step(float dt, float bound, const Vec3& velocity);

    // Colour and two vertices, inside a GL_LINES batch the caller opened.
    void draw(float alpha) const;
};
