#pragma once
// A long run of GL points handed over in short primitives. Inside
// glBegin(GL_POINTS), call count_one() after each vertex: every
// points_per_run vertices the primitive ends and the next begins, with
// nothing changed between. Points are drawn one by one, so the picture is
// the same, and no primitive comes near one block of the driver's
// immediate-mode vertex buffer: on Mesa's llvmpipe a long GL_POINTS
// primitive that wrapped that buffer now and then lost its whole first
// block of points.
//
// Each run is also flushed: llvmpipe then rasterises the points sent so far
// on its threads while this thread goes on with the next run, instead of
// all of them at the end of the frame. The order of the points, and so the
// picture, stays the same.
#include <GL/gl.h>

class PointRuns {
public:
    static constexpr int points_per_run = 4096;

    void count_one() {
        if (--left_ > 0) return;
        glEnd();
        glFlush();
        glBegin(GL_POINTS);
        left_ = points_per_run;
    }

private:
    int left_ = points_per_run;
};
