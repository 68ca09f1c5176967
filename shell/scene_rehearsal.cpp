#include "shell/scene_rehearsal.h"

#include <GL/gl.h>

#include "shell/scene_table.h"
#include "shell/show.h"

namespace {
// The scenes whose frames depend on their progress and their start-up data
// alone (and the echo stack's drawing without its history step), rehearsed
// in reverse timeline order: the driver keeps a bounded number of programs
// and drops the least recently used first, so the scenes that come first
// are rehearsed last. Mid-scene, every scene draws each kind of primitive
// it has.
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

void rehearse_scenes(SceneSet& scenes) {
    const SavedMatrices matrices = save_matrices();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    for (int row = SCENE_COUNT - 1; row >= 0; --row) {
        if (!scene_table[row].rehearsed) continue;
        show_begin_frame(REHEARSAL_SIZE, REHEARSAL_SIZE, Vec3(1, 1, 1));
        scenes.at(row).rehearse(REHEARSAL_PROGRESS);
    }
    glFinish();  // the driver's work done now, not in the first frame
    glPopAttrib();
    restore_matrices(matrices);
}
