#pragma once
// Points of a size given in the plain picture's pixels, each with its own
// colour, handed to GL in the order they were added. Two ways:
//
// - The renderer's smooth points, from client vertex arrays (GL 1.1) in
//   short draws, the same pixels and current colour as immediate mode.
//   Why short draws: Mesa's draw module (llvmpipe) turns every smooth point
//   into two triangles in a small output buffer, and each time that buffer
//   fills it walks every vertex of the draw it is in. Immediate mode merges
//   consecutive glBegin/glEnd pairs into draws of a thousand vertices or
//   more; a draw of points_per_draw keeps that walk short. (Long immediate
//   GL_POINTS primitives also lost a block of points now and then there.)
// - When the pixel scale asks for scaled shapes: each point a quad facing
//   the eye with a disc texture, a round point of the scaled size with a
//   sharp edge, as the plain picture's point scaled up. The renderer's own
//   large smooth points do not keep the look: llvmpipe multiplies a smooth
//   point's alpha by a coverage that rises above one towards its centre, the
//   more the larger the point, so that a 20-pixel point of alpha 0.5 carries
//   1.7 times the ink of a disc of that alpha where a 5-pixel one carries 1.1
//   times and a 3-pixel one as much as the disc.
//
// Every points_per_flush points GL is flushed, so llvmpipe rasterises what
// was sent on its threads while the next points go in. Between begin and
// end the modelview matrix must not change.
#include <vector>

#include "toolkit/disc_texture.h"
#include "toolkit/pixel_size.h"
#include "toolkit/screen_space.h"

class PointBatch {
public:
    static constexpr int points_per_draw = 128;
    static constexpr int points_per_flush = 4096;
    static_assert(points_per_flush % points_per_draw == 0, "a flush ends a draw");

    // Room for points_per_flush points, made here so that adding points
    // never allocates; a full batch is drawn and emptied.
    explicit PointBatch(const PixelScale& pixels);

    // Sets the point size (glPointSize of the scaled size, in either way)
    // and starts the points.
    void begin(float size);
    // A point at (x, y, z) of colour (r, g, b, a).
    void add(float x, float y, float z, float r, float g, float b, float a);
    // Draws the points still held; the current colour is then the last
    // point's, as after immediate mode (unchanged if there was none).
    void end();

    // Frees the disc texture, if it was made; a second release is harmless.
    void release() { disc_.release(); }

private:
    void draw();
    void draw_points();
    void draw_quads();
    void quad(const float* xyz, const float* rgba);

    const PixelScale& pixels_;
    std::vector<float> positions_;  // x, y, z per point
    std::vector<float> colours_;    // r, g, b, a per point
    int count_ = 0;
    bool quads_ = false;
    bool coloured_ = false;  // a point was drawn since begin
    float last_colour_[4] = {};
    float half_side_ = 0;  // of a quad, in drawn pixels
    ScreenSpace space_;
    DiscTexture disc_;
};
