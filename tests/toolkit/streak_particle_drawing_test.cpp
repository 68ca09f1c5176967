#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "platform/offscreen_gl.h"
#include "toolkit/random.h"
#include "toolkit/streak_particle.h"

namespace {
struct FedLine {
    float from[3], to[3];
    float alpha;
};

// Draws one particle in a GL_LINES batch in feedback mode (identity
// matrices, a 100 x 100 viewport) and returns the line the GL received.
bool feed_line(const StreakParticle& particle, float alpha, FedLine* line) {
    static GLfloat buffer[64];
    glFeedbackBuffer(64, GL_3D_COLOR, buffer);
    glRenderMode(GL_FEEDBACK);
    glBegin(GL_LINES);
    particle.draw(alpha);
    glEnd();
    const int values = glRenderMode(GL_RENDER);
    if (values != 1 + 2 * 7 || (buffer[0] != GL_LINE_TOKEN && buffer[0] != GL_LINE_RESET_TOKEN)) return false;
    for (int k = 0; k < 3; ++k) {
        line->from[k] = buffer[1 + k];
        line->to[k] = buffer[8 + k];
    }
    line->alpha = buffer[1 + 6];
    return buffer[1 + 3] == 1.0f && buffer[1 + 4] == 0.0f && buffer[1 + 5] == 0.0f;  // red
}

float window_x(float x) { return (x + 1.0f) * 50.0f; }
}  // namespace

// Red, from the current to the previous position, faded by the life ratio.
TEST(StreakParticleDrawing, RedLineFromPositionToPreviousFadedByLife) {
    ShowRandom random;
    OffscreenGL gl;
    std::string error;
    ASSERT_TRUE(gl.create(100, 100, &error)) << error;
    glViewport(0, 0, 100, 100);
    random.seed_random(77u);
    StreakParticle particle(random, true, 1.0f, 0.5f);
    particle.previous = Vec3(-0.5f, 0, 0);
    particle.position = Vec3(0.5f, 0, 0);

    const struct {
        float ratio, alpha, expected;
    } cases[] = {
        {1.0f, 1.0f, 0.0f},  // invisible at birth
        {0.5f, 0.8f, 0.8f},  // fully lit in the middle of its life
        {0.05f, 1.0f, float(3 * std::sin(3.141592f * 0.05))},
    };
    for (const auto& c : cases) {
        particle.life = particle.initial_life * c.ratio;
        FedLine line;
        ASSERT_TRUE(feed_line(particle, c.alpha, &line)) << c.ratio;
        EXPECT_NEAR(line.alpha, c.expected, 1e-3f) << c.ratio;
        EXPECT_NEAR(line.from[0], window_x(0.5f), 1e-3f);
        EXPECT_NEAR(line.to[0], window_x(-0.5f), 1e-3f);
    }
}
