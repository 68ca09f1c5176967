// What every scene of the show's table owes the frame it draws into and the
// scene drawn after it: nothing of it shows at either end of its window,
// and it leaves the drawing state that the next scene of the same frame
// finds. The scenes are those of one show, started up in the show's order.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <ostream>
#include <string>

#include "support/scene_frame.h"

namespace {
// The state a scene leaves behind besides what every scene leaves: fog and
// lighting off, blending on with (source alpha, one minus source alpha),
// smoothed lines and depth writes on.
struct LeftState {
    const char* scene;  // its name in the table
    float p;            // a moment in which it draws each kind of primitive it has
    bool depth_test;
    float line_width;  // 0: not the scene's business
    float point_size;  // 0: not the scene's business
    // The fractals leave texturing as they find it (off, after the trees);
    // every other scene turns it off.
    bool turns_texturing_off = true;
};

void PrintTo(const LeftState& state, std::ostream* out) { *out << state.scene; }

const LeftState left_states[] = {
    {"title", 0.25f, false, 0, 0},
    {"tumbling solids", 0.5f, false, 0, 0},
    {"echo stack", 0.5f, false, 0, 0},
    {"newton grid", 0.375f, false, 0, 0},
    {"lorenz sphere", 0.5f, false, 2.5f, 2},
    {"rossler chords", 0.5f, false, 1, 2},
    {"aggregate", 0.5f, false, 0, 5},
    {"greetings", 9.5f / 19, false, 0, 0},
    {"helix strands", 0.5f, true, 4, 0},
    {"streak flow", 0.5f, false, 3, 0},
    {"trees", 0.5f, true, 3, 0},
    {"fractals", 0.625f, false, 0, 3, false},
    {"streak swarm", 0.5f, false, 3, 0},
};

class SceneTable : public ::testing::TestWithParam<LeftState> {
protected:
    static void SetUpTestSuite() {
        gl_ = new OffscreenGL();
        ok_ = gl_->create(160, 120, &error_);
        if (!ok_) return;
        show_ = new Show();
        ok_ = show_->create_resources(160, 120, &error_);
        if (ok_) show_->scenes().init();
    }
    static void TearDownTestSuite() {
        if (show_) show_->release();
        delete show_;
        show_ = nullptr;
        delete gl_;
        gl_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(ok_) << error_;
        row_ = find_scene(GetParam().scene);
        ASSERT_GE(row_, 0) << GetParam().scene;
    }
    Scene& scene() { return show_->scenes().at(row_); }

    static inline OffscreenGL* gl_ = nullptr;
    static inline Show* show_ = nullptr;
    static inline bool ok_ = false;
    static inline std::string error_;
    int row_ = -1;
};

std::string scene_name(const ::testing::TestParamInfo<LeftState>& info) {
    std::string name = info.param.scene;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}
}  // namespace

TEST_P(SceneTable, WhiteAtBothEndsOfItsWindow) {
    for (float p : {0.0f, 1.0f}) EXPECT_TRUE(all_white(draw_scene_pixels(*gl_, scene(), p))) << "p = " << p;
}

// The frame starts in the state the scene must change: texturing on (as
// start-up leaves it), blending off, the depth test the other way round. The
// frames just before it come first, so that a scene that carries state from
// frame to frame (the streaks' particles) draws as it does mid-scene.
TEST_P(SceneTable, LeavesItsDrawingStateForTheNextScene) {
    const LeftState& expected = GetParam();
    for (int k = 30; k > 0; --k) draw_scene_pixels(*gl_, scene(), expected.p - 0.001f * float(k));
    begin_scene_frame(*gl_);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    if (expected.depth_test)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    scene().render(expected.p);
    EXPECT_FALSE(all_white(read_frame(*gl_))) << "a frame that draws nothing proves little";
    EXPECT_EQ(bool(glIsEnabled(GL_TEXTURE_2D)), !expected.turns_texturing_off);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(bool(glIsEnabled(GL_DEPTH_TEST)), expected.depth_test);
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    GLfloat width = 0, size = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_POINT_SIZE, &size);
    if (expected.line_width > 0) {
        EXPECT_EQ(width, expected.line_width);
    }
    if (expected.point_size > 0) {
        EXPECT_EQ(size, expected.point_size);
    }
    GLboolean depth_mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_mask);
    EXPECT_EQ(depth_mask, GL_TRUE);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneTable, ::testing::ValuesIn(left_states), scene_name);

// The table above names every scene of the show once.
TEST(SceneTableRows, EverySceneOnce) {
    ASSERT_EQ(std::size(left_states), std::size_t(SCENE_COUNT));
    for (int row = 0; row < SCENE_COUNT; ++row) EXPECT_STREQ(left_states[row].scene, scene_table[row].name);
}
