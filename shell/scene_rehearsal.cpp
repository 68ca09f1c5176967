#include "shell/scene_rehearsal.h"

#include <GL/gl.h>

#include "scenes/aggregate.h"
#include "scenes/echo_stack.h"
#include "scenes/greetings.h"
#include "scenes/helix_strands.h"
#include "scenes/lorenz_sphere.h"
#include "scenes/newton_grid.h"
#include "scenes/rossler_chords.h"
#include "scenes/title.h"
#include "scenes/trees.h"
#include "scenes/tumbling_solids.h"
#include "shell/show.h"

namespace {
// Renderers whose frames depend on their progress and their start-up data
// alone, and the echo stack's drawing without its history step. Left out:
// the streak scenes and the fractals, whose renderers draw from the random
// sequences and move their particles on. Mid-scene, every scene draws each
// kind of primitive it has. In reverse timeline order: the driver keeps a
// bounded number of programs and drops the least recently used first, so
// the scenes that come first are rehearsed last.
void (*const rehearsed[])(float p) = {
    render_trees,         render_helix_strands, render_greetings,    render_aggregate,       render_rossler_chords,
    render_lorenz_sphere, render_newton_grid,   rehearse_echo_stack, render_tumbling_solids, render_title,
};
constexpr float REHEARSAL_PROGRESS = 0.5f;
// The driver's programs do not depend on the picture's size: a corner of
// the framebuffer keeps the rehearsal cheap.
constexpr int REHEARSAL_SIZE = 16;

struct SavedMatrices {
    GLfloat projection[16];
    GLfloat model_view[16];
};

SavedMatrices save_matrices() {
    SavedMatrices saved;
    glGetFloatv(GL_PROJECTION_MATRIX, saved.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, saved.model_view);
    return saved;
}

void restore_matrices(const SavedMatrices& saved) {
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(saved.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(saved.model_view);
}
}  // namespace

void rehearse_scenes() {
    const SavedMatrices matrices = save_matrices();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    for (auto render : rehearsed) {
        show_begin_frame(REHEARSAL_SIZE, REHEARSAL_SIZE, Vec3(1, 1, 1));
        render(REHEARSAL_PROGRESS);
    }
    glFinish();  // the driver's work done now, not in the first frame
    glPopAttrib();
    restore_matrices(matrices);
}
