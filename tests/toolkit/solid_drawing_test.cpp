#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "platform/offscreen_gl.h"
#include "toolkit/solids.h"

namespace {
// One drawn polygon as GL feedback reports it: vertex count and the lit red
// value of its first vertex.
struct FedPolygon {
    int vertices;
    float red;
};

// Draws the kind in feedback mode, lit by the default white light 0 shining
// along the direction given, and returns the polygons the GL produced.
std::vector<FedPolygon> feed(int kind, const GLfloat light_direction[4]) {
    static GLfloat buffer[4096];
    glFeedbackBuffer(4096, GL_3D_COLOR, buffer);
    glRenderMode(GL_FEEDBACK);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, light_direction);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    draw_solid(kind);
    glDisable(GL_LIGHTING);
    const int values = glRenderMode(GL_RENDER);
    std::vector<FedPolygon> out;
    for (int i = 0; i < values;) {
        EXPECT_EQ(buffer[i], GL_POLYGON_TOKEN);
        if (buffer[i] != GL_POLYGON_TOKEN) break;
        const int n = static_cast<int>(buffer[i + 1]);
        out.push_back({n, buffer[i + 2 + 3]});  // x, y, z, then r
        i += 2 + n * 7;
    }
    return out;
}

// The default material lit by the default light 0: 0.2 * 0.2 ambient plus
// 0.8 times the cosine to the light.
float lit_red(const Vec3& n, const GLfloat l[4]) {
    const float cosine = n.x * l[0] + n.y * l[1] + n.z * l[2];
    return 0.04f + 0.8f * (cosine > 0 ? cosine : 0.0f);
}

class SolidDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(gl.create(32, 32, &error)) << error;
    }
    OffscreenGL gl;
};
}  // namespace

// Each face gives one normal before its vertices, in table order. The GL
// may split polygons into triangles, so compare per triangle.
TEST_F(SolidDrawing, FacesInOrderWithTheirOwnNormals) {
    const GLfloat lights[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    for (int kind = 0; kind < SOLID_KIND_COUNT; ++kind) {
        const SolidTable& s = *solid_table(kind);
        for (const GLfloat* light : lights) {
            std::vector<float> expected, drawn;
            for (int face = 0; face < s.face_count; ++face)
                expected.insert(expected.end(), s.face_size - 2, lit_red(face_normal(s, face), light));
            for (const FedPolygon& polygon : feed(kind, light))
                drawn.insert(drawn.end(), polygon.vertices - 2, polygon.red);
            ASSERT_EQ(drawn.size(), expected.size()) << "kind " << kind;
            for (std::size_t k = 0; k < drawn.size(); ++k)
                EXPECT_NEAR(drawn[k], expected[k], 0.01f) << "kind " << kind << " triangle " << k;
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SolidDrawing, UnknownKindsDrawNothing) {
    const GLfloat light[4] = {0, 0, 1, 0};
    for (int kind : {-1, 5, 100}) EXPECT_TRUE(feed(kind, light).empty()) << kind;
    EXPECT_FALSE(feed(SOLID_CUBE, light).empty());
}
