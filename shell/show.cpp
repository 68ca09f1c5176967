#include "shell/show.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "shell/scene_table.h"
#include "toolkit/vec3.h"

namespace {
// (0, 0, 0) at load, white from start-up on: the background of the show.
Vec3 clear_colour;
}  // namespace

void show_create_resources(int /*width*/, int /*height*/) {
    clear_colour = Vec3(1, 1, 1);
}

void show_draw_waiting_frame(int width, int height) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);
    glColor4f(1, 1, 1, 1);
    glFlush();
}

void show_init_scenes() { init_scenes(); }

void show_draw_frame(std::int32_t t, int width, int height, const OverlayInfo& /*overlay*/) {
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(clear_colour.x, clear_colour.y, clear_colour.z, 1);
    glLineWidth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.3333333333333333, double(0.01f), 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    render_scenes(t);
}

void show_release() { release_scenes(); }
