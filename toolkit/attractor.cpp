#include "toolkit/attractor.h"

#include <GL/gl.h>

#include "toolkit/point_batch.h"
#include "toolkit/random.h"

std::vector<Vec3> trace_attractor(std::int32_t count, AttractorStep step) {
    std::vector<Vec3> curve(count);
    Vec3 state(0.03f, 0.08f, 0.01f);
    for (Vec3& point : curve) {
        state = step(state);
        point = state * 0.1f;
    }
    return curve;
}

std::vector<Vec3> random_sphere_dots(ShowRandom& random, std::int32_t count, float radius) {
    std::vector<Vec3> dots(count);
    for (Vec3& dot : dots) dot = random_on_sphere(random, radius);
    return dots;
}

void begin_attractor_drawing() {
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glDisable(GL_DEPTH_TEST);
}

void draw_sphere_dots(PointBatch& points, const std::vector<Vec3>& dots, float fade) {
    const float alpha = static_cast<float>(0.5f * double(fade));
    points.begin(2);
    for (const Vec3& dot : dots) points.add(dot.x, dot.y, dot.z, 0, 0, 0, alpha);
    points.end();
}
