#pragma once
// Frames of one scene renderer drawn offscreen, for the helix strands,
// fractals and aggregate benchmarks.
#include <GL/gl.h>
#include <GL/glu.h>

#include <benchmark/benchmark.h>

#include <string>

#include "platform/offscreen_gl.h"

// The main loop's per-frame reset before the scenes draw.
inline void offscreen_bench_begin_frame(int width, int height) {
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glClearColor(1, 1, 1, 1);
    glLineWidth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.3333333333333333, double(0.01f), 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Frames of render at progress p in a 320 x 240 picture, each finished on
// the GL side. init and release may be null.
inline void offscreen_bench_frames(benchmark::State& state, void (*init)(), void (*render)(float),
                                   void (*release)(), float p) {
    OffscreenGL gl;
    std::string error;
    if (!gl.create(320, 240, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (init) init();
    for (auto _ : state) {
        offscreen_bench_begin_frame(gl.width(), gl.height());
        render(p);
        glFinish();
    }
    if (release) release();
}
