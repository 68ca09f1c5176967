#pragma once
// One frame of a streak particle cloud: every particle of the list is
// stepped through a velocity field and drawn, from the first to the last.
// A particle that dies is removed and a fresh one is appended at the end;
// the walk goes on with the particle that followed the dead one, and the
// particles appended during the pass are reached and visited in the same
// pass. The caller has opened the GL_LINES batch.
//
// A step longer than every new particle's life (a jump in progress, such
// as the first frame after a seek) would make each newborn die at once and
// the pass never end, so a pass makes at most twice as many visits as the
// list had particles when it began.
#include "toolkit/cursor_list.h"
#include "toolkit/streak_particle.h"

struct StreakBirth {
    bool volume;
    float base_life;
    float extent;
};

// velocity(position) -> Vec3, already scaled to the field's speed.
template <typename Velocity>
void run_streak_pass(CursorList<StreakParticle>& particles, float dt, float bound, float alpha,
                     const StreakBirth& birth, Velocity velocity) {
    if (!particles.rewind()) return;
    const StreakParticle* last_visited = nullptr;
    for (long visits_left = 2L * particles.count(); visits_left > 0; --visits_left) {
        StreakParticle& particle = particles.current();
        if (particle.step(dt, bound, velocity(particle.position))) {
            particle.draw(alpha);
            last_visited = &particle;
            if (!particles.advance()) return;
            continue;
        }
        particles.remove_current();
        particles.append(new StreakParticle(birth.volume, birth.base_life, birth.extent));
        // Removing the tail leaves the cursor on the particle visited just
        // before it; the follower is then the one just appended.
        if (!particles.has_current())
            particles.rewind();
        else if (&particles.current() == last_visited)
            particles.advance();
    }
}
