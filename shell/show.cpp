#include "shell/show.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>

#include "platform/font_source.h"
#include "shell/scene_rehearsal.h"
#include "shell/scene_table.h"
#include "toolkit/pixel_size.h"
#include "toolkit/text.h"
#include "toolkit/textures.h"
#include "toolkit/vec3.h"

void Show::draw_overlay(std::int32_t t, const OverlayInfo& overlay) const {
    char buffer[256];
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(0, 0, 0);
    std::snprintf(buffer, sizeof buffer, "aika = %d", int(t));
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glTranslatef(0, 0, -5);
    fonts_.draw_bitmap_text(-2.7f, 1.45f, buffer);
    if (!overlay.music) return;
    std::snprintf(buffer, sizeof buffer, "order = %x", unsigned(overlay.order));
    fonts_.draw_overlay_line(buffer, 1);
    std::snprintf(buffer, sizeof buffer, "row = %x", unsigned(overlay.row));
    fonts_.draw_overlay_line(buffer, 2);
}

bool Show::create_resources(int width, int /*height*/, std::string* error) {
    // The faces are looked up first so that a missing font stops start-up
    // before anything is made.
    std::unique_ptr<FreeTypeFontSource> fonts = FreeTypeFontSource::open(error);
    if (!fonts) return false;
    textures_.create();
    fonts_.build(*fonts, width);
    clear_colour_ = Vec3(1, 1, 1);
    return true;
}

void Show::draw_waiting_frame(int width, int height) const {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);
    glColor4f(1, 1, 1, 1);
    // Identity matrices: the text starts near the lower left corner. The
    // bound start-up texture modulates the white text to black.
    fonts_.draw_bitmap_text(-0.9f, -0.9f, "please wait...");
    glFlush();
}

void Show::init_scenes() {
    scenes_.init();
    rehearse_scenes(scenes_);
}

void show_begin_frame(int width, int height, const Vec3& background, const PixelScale& pixels) {
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(background.x, background.y, background.z, 1);
    glLineWidth(pixels.size(1));
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.3333333333333333, double(0.01f), 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Show::draw_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay) {
    show_begin_frame(width, height, clear_colour_, pixels_);
    scenes_.render(t);
    if (overlay.visible) draw_overlay(t, overlay);
}

void Show::warm_up_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay, std::uint32_t drawn,
                         std::uint32_t unseen) {
    if ((drawn & active_scenes(t)) == 0) {
        scenes_.warm_up(t, 0, unseen);
        return;
    }
    show_begin_frame(width, height, clear_colour_, pixels_);
    scenes_.warm_up(t, drawn, unseen);
    if (overlay.visible) draw_overlay(t, overlay);
    glFlush();
}

void Show::release() {
    scenes_.release();
    release_resources();
}

void Show::release_resources() {
    textures_.release();
    fonts_.release();
}
