#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "scenes/echo_stack.h"
#include "shell/scene_rehearsal.h"
#include "shell/scene_table.h"
#include "shell/show.h"
#include "support/scene_frame.h"
#include "support/show_fixture.h"
#include "toolkit/random.h"

namespace {
constexpr int W = 160, H = 120;

// Frames in the scenes' windows, shared boundaries among them, and a run of
// echo stack frames whose layers show each other's history. Not the streak
// scenes: they step by the progress since their previous frame, which a
// second start-up in the same process does not reset (they are never
// rehearsed; the sequences test covers what they draw from).
const std::int32_t frame_times[] = {8000,  27500,  28500,  40000,  40016,  40033,  40050,  52000,  66000,  73000,
                                    93500, 105500, 119500, 132000, 140000, 152000, 175000, 198700, 210000, 220000};

struct GlSnapshot {
    GLboolean texture_2d, blend, depth_test, fog, lighting;
    GLint bound_texture, matrix_mode, blend_src, blend_dst;
    std::array<GLfloat, 4> colour;
    std::array<GLfloat, 16> projection, model_view;
    GLint viewport[4];
    bool operator==(const GlSnapshot& o) const {
        return texture_2d == o.texture_2d && blend == o.blend && depth_test == o.depth_test && fog == o.fog &&
               lighting == o.lighting && bound_texture == o.bound_texture && matrix_mode == o.matrix_mode &&
               blend_src == o.blend_src && blend_dst == o.blend_dst && colour == o.colour &&
               projection == o.projection && model_view == o.model_view && viewport[0] == o.viewport[0] &&
               viewport[1] == o.viewport[1] && viewport[2] == o.viewport[2] && viewport[3] == o.viewport[3];
    }
};

GlSnapshot snapshot() {
    GlSnapshot s{};
    s.texture_2d = glIsEnabled(GL_TEXTURE_2D);
    s.blend = glIsEnabled(GL_BLEND);
    s.depth_test = glIsEnabled(GL_DEPTH_TEST);
    s.fog = glIsEnabled(GL_FOG);
    s.lighting = glIsEnabled(GL_LIGHTING);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.bound_texture);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrix_mode);
    glGetIntegerv(GL_BLEND_SRC, &s.blend_src);
    glGetIntegerv(GL_BLEND_DST, &s.blend_dst);
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, s.model_view.data());
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    return s;
}

class SceneRehearsalTest : public ShowFixture<W, H> {
protected:
    // The start-up from the generators' load states, with or without the
    // rehearsal, then the show's frames read back one after another.
    std::vector<std::vector<std::uint8_t>> show_frames(bool rehearse) {
        Show fresh;
        fresh.create_resources(W, H);
        fresh.draw_waiting_frame(W, H);
        fresh.scenes().init();
        if (rehearse) rehearse_scenes(fresh.scenes());
        std::vector<std::vector<std::uint8_t>> frames;
        for (std::int32_t t : frame_times) frames.push_back(draw_show_frame_pixels(gl, fresh, t));
        fresh.release();
        return frames;
    }
};
}  // namespace

// The rehearsal draws from neither random sequence, leaves the echo
// history where it was, and hands back the GL state of the waiting frame
// (texturing on with the start-up texture bound) and its matrices.
TEST_F(SceneRehearsalTest, LeavesSequencesHistoryAndGlStateAsTheyWere) {
    show.draw_waiting_frame(W, H);
    SceneSet& scenes = show.scenes();
    scenes.init();
    const EchoStack* echo = scenes.find<EchoStack>("echo stack");
    ASSERT_NE(echo, nullptr);
    const ShowRandom& random = scenes.random();
    const std::uint32_t unit_state = random.random_state();
    const std::uint32_t crt_state = random.crt_rand_state();
    const std::int32_t echo_counter = echo->frame_counter();
    const GlSnapshot before = snapshot();
    ASSERT_TRUE(before.texture_2d) << "the waiting frame's state is the one to keep";

    rehearse_scenes(scenes);

    EXPECT_EQ(random.random_state(), unit_state);
    EXPECT_EQ(random.crt_rand_state(), crt_state);
    EXPECT_EQ(echo->frame_counter(), echo_counter);
    for (int slot = 0; slot < ECHO_LAYERS; ++slot) {
        const float* field = echo->field(slot);
        ASSERT_NE(field, nullptr);
        for (int i = 0; i < ECHO_FIELD_SIZE; ++i) ASSERT_EQ(field[i], 0.0f) << "slot " << slot;
    }
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Every scene's frames come out the same, pixel for pixel, whether the
// start-up rehearsed the scenes or not.
TEST_F(SceneRehearsalTest, ShowFramesAreTheSameWithOrWithoutIt) {
    const auto plain = show_frames(false);
    const auto rehearsed = show_frames(true);
    ASSERT_EQ(plain.size(), rehearsed.size());
    int drawn = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_TRUE(plain[i] == rehearsed[i]) << "frame at t = " << frame_times[i];
        drawn += all_white(plain[i]) ? 0 : 1;
    }
    EXPECT_GE(drawn, 15) << "most of these frames show something";
}
