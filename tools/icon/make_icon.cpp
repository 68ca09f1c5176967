// nolv_make_icon: the program's icon, drawn by the show itself. One still of
// the Lorenz scene (its curve well drawn, in its shell of dots), square,
// written as a PNG that the build links into the program (resource ICON
// 32512) and installs in the icon theme.
//   nolv_make_icon OUT.png [SIZE]
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "platform/png_writer.h"
#include "scenes/lorenz_sphere.h"

namespace {
constexpr float ICON_PROGRESS = 0.62f;  // the curve long, the fade still far

// The frame set-up of the show, with a square picture.
void begin_frame(int size) {
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(1, 1, 1, 1);
    glLineWidth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, size, size);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.0, double(0.01f), 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs("usage: nolv_make_icon OUT.png [SIZE]\n"
                   "Draws the program's icon (a still of the Lorenz scene, SIZE x SIZE pixels,\n"
                   "256 unless given, 16 to 1024) and writes it as a PNG. The build runs it.\n",
                   stdout);
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fputs("usage: nolv_make_icon OUT.png [SIZE]\n", stderr);
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fputs("nolv_make_icon: SIZE must be 16 to 1024\n", stderr);
        return 2;
    }
    OffscreenGL gl;
    std::string error;
    if (!gl.create(size, size, &error)) {
        std::fprintf(stderr, "nolv_make_icon: %s\n", error.c_str());
        return 1;
    }
    init_lorenz_sphere();
    begin_frame(size);
    render_lorenz_sphere(ICON_PROGRESS);
    std::vector<std::uint8_t> rgba;
    gl.read_pixels(rgba);
    release_lorenz_sphere();
    if (!write_png(argv[1], size, size, rgba.data(), RowOrder::BOTTOM_UP, &error)) {
        std::fprintf(stderr, "nolv_make_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
