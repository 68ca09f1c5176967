#pragma once
// Points of a size given in the plain picture's pixels, handed to GL in
// short primitives as toolkit/point_runs.h says. They are the renderer's
// smooth points, unless the pixel scale asks for scaled shapes: then each
// point is a quad facing the eye with a disc texture, a round point of the
// scaled size with a sharp edge, as the plain picture's point scaled up.
// The renderer's own large smooth points do not keep the look: Mesa's
// llvmpipe multiplies a smooth point's alpha by a coverage that rises above
// one towards its centre, the more the larger the point, so that a 20-pixel
// point of alpha 0.5 carries 1.7 times the ink of a disc of that alpha where
// a 5-pixel one carries 1.1 times and a 3-pixel one as much as the disc.
//
// Between begin and end the caller sets colours with glColor4f and gives
// the vertices here; the modelview matrix must not change in between.
#include "toolkit/disc_texture.h"
#include "toolkit/pixel_size.h"
#include "toolkit/screen_space.h"

class PointBatch {
public:
    explicit PointBatch(const PixelScale& pixels) : pixels_(pixels) {}

    // Sets the point size (glPointSize of the scaled size, in either case)
    // and starts the points.
    void begin(float size);
    void vertex(const float* xyz);  // as glVertex3fv
    void vertex2d(double x, double y);
    void vertex2f(float x, float y);
    void end();

    // Frees the disc texture, if it was made; a second release is harmless.
    void release() { disc_.release(); }

private:
    void quad(float x, float y, float z);
    void count_one();

    const PixelScale& pixels_;
    bool quads_ = false;
    int left_ = 0;         // vertices before the primitive is restarted
    float half_side_ = 0;  // of a quad, in drawn pixels
    ScreenSpace space_;
    DiscTexture disc_;
};
