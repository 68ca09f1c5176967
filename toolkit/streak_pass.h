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
#include <vector>

#include "toolkit/cursor_list.h"
#include "toolkit/parallel_range.h"
#include "toolkit/streak_particle.h"

// How the scene's particles are born (StreakParticle's construction); the
// newborns draw from the show's generator.
struct StreakBirth {
    bool volume;
    float base_life;
    float extent;

    StreakParticle* make(ShowRandom& random) const { return new StreakParticle(random, volume, base_life, extent); }
};

// velocity(position) -> Vec3, already scaled to the field's speed.
template <typename Velocity>
void run_streak_pass(CursorList<StreakParticle>& particles, float dt, float bound, float alpha,
                     const StreakBirth& birth, ShowRandom& random, Velocity velocity) {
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
        particles.append(birth.make(random));
        // Removing the tail leaves the cursor on the particle visited just
        // before it; the follower is then the one just appended.
        if (!particles.has_current())
            particles.rewind();
        else if (&particles.current() == last_visited)
            particles.advance();
    }
}

// A cloud's particles held in a plain array while its frames are only
// stepped, not drawn. A pass over the array ends exactly as the list walk
// would leave the list: the particles the pass starts with are each visited
// once, first and in order, and the step of one depends on nothing but
// itself, so they are stepped beforehand over the helper threads of
// ParallelHelpers; the dead are then replaced in their order, and the
// newborns are visited, in the order they were appended, while the walk's
// visits last. The list is left alone from take() until give_back().
class SteppedStreaks {
public:
    bool holding() const { return holding_; }
    int count() const { return int(particles_.size()); }

    void take(CursorList<StreakParticle>& list) {
        particles_.clear();
        if (list.rewind()) do
                particles_.push_back(list.current());
            while (list.advance());
        holding_ = true;
    }

    // The list becomes the array, in the same order.
    void give_back(CursorList<StreakParticle>& list) {
        list.clear();
        for (const StreakParticle& particle : particles_) list.append(new StreakParticle(particle));
        drop();
    }

    void drop() {
        particles_.clear();
        holding_ = false;
    }

    // velocity(position) -> Vec3, as for run_streak_pass.
    template <typename Velocity>
    void step(float dt, float bound, const StreakBirth& birth, ShowRandom& random, ParallelHelpers& helpers,
              Velocity velocity) {
        const std::size_t n = particles_.size();
        if (n == 0) return;
        step_all(helpers, dt, bound, velocity);
        survivors_.clear();
        born_.clear();
        for (std::size_t i = 0; i < n; ++i)
            if (alive_[i])
                survivors_.push_back(particles_[i]);
            else
                born_.emplace_back(random, birth.volume, birth.base_life, birth.extent);
        std::size_t j = 0;
        for (std::size_t visits = n; j < born_.size() && visits < 2 * n; ++j, ++visits) {
            if (born_[j].step(dt, bound, velocity(born_[j].position)))
                survivors_.push_back(born_[j]);
            else
                born_.emplace_back(random, birth.volume, birth.base_life, birth.extent);
        }
        survivors_.insert(survivors_.end(), born_.begin() + long(j), born_.end());  // not reached
        particles_.swap(survivors_);
    }

private:
    template <typename Velocity>
    void step_all(ParallelHelpers& helpers, float dt, float bound, Velocity& velocity) {
        alive_.resize(particles_.size());
        struct Context {
            Velocity* velocity;
            StreakParticle* particles;
            char* alive;
            float dt, bound;
        } context{&velocity, particles_.data(), alive_.data(), dt, bound};
        helpers.range(
            int(particles_.size()),
            [](void* c, int begin, int end) {
                const Context& x = *static_cast<const Context*>(c);
                for (int i = begin; i < end; ++i) {
                    StreakParticle& particle = x.particles[i];
                    x.alive[i] = particle.step(x.dt, x.bound, (*x.velocity)(particle.position));
                }
            },
            &context);
    }

    bool holding_ = false;
    std::vector<StreakParticle> particles_, survivors_, born_;
    std::vector<char> alive_;
};
