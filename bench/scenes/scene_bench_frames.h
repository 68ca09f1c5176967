#pragma once
// The loops every scene benchmark runs: start-up and release, and frames
// of one renderer drawn offscreen on the show's per-frame state.
#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <string>

#include "support/scene_frame.h"

// One initialiser and its release function, timed together.
inline void scene_bench_start_ups(benchmark::State& state, void (*init)(), void (*release)()) {
    for (auto _ : state) {
        init();
        release();
    }
}

// Frames of render at progress p in a 320 x 240 picture, each finished on
// the GL side. init and release may be null.
inline void scene_bench_frames(benchmark::State& state, void (*init)(), void (*render)(float), void (*release)(),
                               float p) {
    OffscreenGL gl;
    std::string error;
    if (!gl.create(320, 240, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (init) init();
    for (auto _ : state) {
        begin_scene_frame(gl);
        render(p);
        glFinish();
    }
    if (release) release();
}

// The same for a scene object, started up before and released after.
inline void scene_bench_frames(benchmark::State& state, Scene& scene, float p) {
    OffscreenGL gl;
    std::string error;
    if (!gl.create(320, 240, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    scene.init();
    for (auto _ : state) {
        begin_scene_frame(gl);
        scene.render(p);
        glFinish();
    }
    scene.release();
}
