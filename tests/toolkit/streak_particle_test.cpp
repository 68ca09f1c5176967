/*
 * Tests how a streak particle is created and stepped, without any drawing. Seeding the generator
 * makes creation repeatable: the first test draws the numbers itself, reseeds and expects the
 * constructor to use them in the same order. The step tests then overwrite position and life, so
 * their results do not depend on the random start.
 */
#include <gtest/gtest.h>

#include "toolkit/random.h"
#include "toolkit/streak_particle.h"

namespace {
// Maps r = 0.5 to 0 and r = 1 to extent. The sum is done in double and narrowed once, because the
// results are compared exactly.
float spread(double r, float extent) { return static_cast<float>((2.0 * r - 1.0) * extent); }
}  // namespace

// Life first, then the coordinates from z towards x.
TEST(StreakParticle, CreationDrawOrder) {
    ShowRandom random;
    const std::uint32_t seed = 4242u;
    for (bool volume : {true, false}) {
        random.seed_random(seed);
        const double r = random.random_unit();
        const double r1 = random.random_unit();
        const double r2 = random.random_unit();
        const double r3 = volume ? random.random_unit() : 0.0;
        // The state after the test's own draws; an equal state after construction shows that the
        // constructor takes four numbers for a volume and three for a flat spread.
        const std::uint32_t after = random.random_state();

        random.seed_random(seed);
        const StreakParticle p(random, volume, 2.0f, 3.0f);
        EXPECT_EQ(random.random_state(), after) << "volume " << volume;
        // With a base life of 2, r = 0.5 gives 0.15 + 1.4 = 1.55.
        EXPECT_FLOAT_EQ(p.life, static_cast<float>(0.3 * r + 0.7 * 2.0));
        EXPECT_EQ(p.initial_life, p.life);
        if (volume) {
            EXPECT_EQ(p.position.x, spread(r3, 3.0f));
            EXPECT_EQ(p.position.y, spread(r2, 3.0f));
            EXPECT_EQ(p.position.z, spread(r1, 3.0f));
        } else {
            EXPECT_EQ(p.position.x, spread(r2, 3.0f));
            EXPECT_EQ(p.position.y, 0.0f);
            EXPECT_EQ(p.position.z, spread(r1, 3.0f));
        }
        EXPECT_EQ(p.previous.x, p.position.x);
        EXPECT_EQ(p.previous.y, p.position.y);
        EXPECT_EQ(p.previous.z, p.position.z);
    }
}

// Ageing rate and movement by where the particle stands and the dt given.
TEST(StreakParticle, StepAgesAndMoves) {
    ShowRandom random;
    // A dt below 0.0015 is raised to that value. Beyond the bound on any axis ageing is five times
    // faster, 5 * 0.0015 = 0.0075, while movement keeps the plain dt. Standing exactly on the
    // bound still counts as inside.
    const struct {
        const char* what;
        Vec3 start;
        float dt;
        float aged;
        float moved;
    } cases[] = {
        {"inside", {0.5f, 0, 0}, 0.01f, 0.01f, 0.01f},
        {"dt floor", {0.5f, 0, 0}, 0.0f, 0.0015f, 0.0015f},
        {"negative dt floored", {0.5f, 0, 0}, -1.0f, 0.0015f, 0.0015f},
        {"outside on x", {1.5f, 0, 0}, 0.01f, 0.05f, 0.01f},
        {"outside below -bound on z", {0, 0, -1.01f}, 0.01f, 0.05f, 0.01f},
        {"outside with dt floor", {0, 2, 0}, 0.0f, 0.0075f, 0.0015f},
        {"exactly on the bound", {1, -1, 1}, 0.01f, 0.01f, 0.01f},
    };
    for (const auto& c : cases) {
        random.seed_random(1u);
        StreakParticle p(random, true, 1.0f, 1.0f);
        p.position = c.start;
        p.life = 0.5f;
        const Vec3 velocity(2.0f, -1.0f, 0.0f);
        EXPECT_TRUE(p.step(c.dt, 1.0f, velocity)) << c.what;
        EXPECT_FLOAT_EQ(p.life, 0.5f - c.aged) << c.what;
        EXPECT_EQ(p.previous.x, c.start.x) << c.what;
        EXPECT_FLOAT_EQ(p.position.x, c.start.x + 2.0f * c.moved) << c.what;
        EXPECT_FLOAT_EQ(p.position.y, c.start.y - c.moved) << c.what;
        EXPECT_EQ(p.position.z, c.start.z) << c.what;
    }
}

TEST(StreakParticle, DeathLeavesThePositionInPlace) {
    ShowRandom random;
    random.seed_random(1u);
    StreakParticle p(random, false, 1.0f, 1.0f);
    p.position = Vec3(0.2f, 0, 0.3f);
    p.life = 0.01f;
    EXPECT_FALSE(p.step(0.01f, 1.0f, Vec3(1, 1, 1)));  // life reaches exactly 0
    EXPECT_LE(p.life, 0.0f);
    EXPECT_EQ(p.position.x, 0.2f);
    EXPECT_EQ(p.position.z, 0.3f);
    // The previous position is brought up to date even in the step that ends the life.
    EXPECT_EQ(p.previous.x, 0.2f);
}
