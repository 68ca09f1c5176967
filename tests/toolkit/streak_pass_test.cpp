#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <vector>

#include "platform/offscreen_gl.h"
#include "toolkit/random.h"
#include "toolkit/streak_pass.h"

namespace {
constexpr StreakBirth birth = {false, 0.05f, 1.0f};

// A list of n particles with the given lives; position.x tags each one so
// the visits can be told apart.
void fill(ShowRandom& random, CursorList<StreakParticle>& list, const std::vector<float>& lives) {
    for (std::size_t i = 0; i < lives.size(); ++i) {
        auto* p = new StreakParticle(random, false, 0.05f, 1.0f);
        p->position = Vec3(float(i + 1), 0, 0);
        p->life = p->initial_life = lives[i];
        list.append(p);
    }
}

struct Visits {
    std::vector<float> tags;
    Vec3 operator()(const Vec3& position) {
        tags.push_back(position.x);
        return Vec3();
    }
};

class StreakPass : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(8, 8, &error)) << error;
        random.seed_random(777);
    }
    OffscreenGL gl;
    ShowRandom random;
};
}  // namespace

// Deaths at the head, in the middle and at the tail: the follower is the
// next one visited, and every newborn is visited once in the same pass.
TEST_F(StreakPass, VisitsFollowerAndNewbornsOnce) {
    struct Case {
        std::vector<float> lives;
        std::vector<float> expected_tags;  // 0 marks a newborn (its x lies in [-1, 1])
    };
    const Case cases[] = {
        {{0.001f, 1, 1}, {1, 2, 3, 0}},         {{1, 0.001f, 1}, {1, 2, 3, 0}},
        {{1, 1, 0.001f}, {1, 2, 3, 0}},         {{0.001f}, {1, 0}},
        {{0.001f, 0.001f, 1}, {1, 2, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        CursorList<StreakParticle> list;
        fill(random, list, c.lives);
        Visits visits;
        glBegin(GL_LINES);
        run_streak_pass(list, 0.01f, 5.0f, 1.0f, birth, random, std::ref(visits));
        glEnd();
        ASSERT_EQ(visits.tags.size(), c.expected_tags.size());
        for (std::size_t i = 0; i < c.expected_tags.size(); ++i) {
            if (c.expected_tags[i] == 0)
                EXPECT_LE(std::abs(visits.tags[i]), 1.0f) << "visit " << i << " should be a newborn";
            else
                EXPECT_EQ(visits.tags[i], c.expected_tags[i]) << "visit " << i;
        }
        EXPECT_EQ(list.count(), static_cast<int>(c.lives.size()));
    }
}

// A step longer than any newborn's life must not loop forever.
TEST_F(StreakPass, HugeStepEnds) {
    CursorList<StreakParticle> list;
    fill(random, list, {0.1f, 0.2f, 0.3f, 0.4f});
    Visits visits;
    glBegin(GL_LINES);
    run_streak_pass(list, 100.0f, 5.0f, 1.0f, birth, random, std::ref(visits));
    glEnd();
    EXPECT_EQ(visits.tags.size(), 8u);
    EXPECT_EQ(list.count(), 4);
}
