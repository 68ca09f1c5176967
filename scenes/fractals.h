#pragma once
// Four chaos-game fractals, one per quarter of the scene, each grown afresh
// every frame. The point generators are plain functions that hand their
// vertices to a sink, so they run without GL; the drawers feed a point batch.

#include "scenes/scene.h"
#include "toolkit/pixel_size.h"
#include "toolkit/point_batch.h"
#include "toolkit/random.h"

constexpr int FRACTAL_ITERATIONS = 50000;

// Receives every emitted vertex, in order.
struct FractalSink {
    void (*emit)(void* context, double x, double y);
    void* context;
};

// The three fractional linear maps z' = s (cr zeta + 1) / (ci - zeta), with
// zeta = z, rho z or (rho z)^2 for k = 0, 1, 2 (rho a third of a turn).
struct MobiusMaps {
    explicit MobiusMaps(float q);
    // Applies map k to (x, y) in place. At the pole (zeta = ci) the image is
    // the point at infinity; the point is then left where it is.
    void apply(int k, double& x, double& y) const;

    float cr, ci, s, rho_re, rho_im;
};

// Which drawer the renderer uses at progress p: 0 none, 1 similarity,
// 2 Moebius, 3 inverse Julia, 4 polar.
int fractal_case(float p);

// The iterations of the four drawers (random draws included), without GL.
void similarity_fractal_points(ShowRandom& random, float q, FractalSink sink);
void mobius_fractal_points(ShowRandom& random, float q, FractalSink sink);
void inverse_julia_points(ShowRandom& random, float q, FractalSink sink);
void polar_fractal_points(ShowRandom& random, float q, FractalSink sink);

void draw_similarity_fractal(ShowRandom& random, PointBatch& dots, float q);
void draw_mobius_fractal(ShowRandom& random, PointBatch& dots, float q);
void draw_inverse_julia(ShowRandom& random, PointBatch& dots, float q);
void draw_polar_fractal(ShowRandom& random, PointBatch& dots, float q);

// The scene: its frames draw from the random sequences; it keeps only the
// point batch its points are gathered in. (The batch's disc texture, made
// only in a picture drawn with scaled shapes, has no release of its own: it
// goes with the GL context.)
class ChaosFractals final : public Scene {
public:
    ChaosFractals(ShowRandom& random, const PixelScale& pixels) : random_(random), dots_(pixels) {}

    void render(float p) override;
    // What a frame of render leaves behind, without drawing: the random
    // generators stepped as its walk steps them.
    void advance(float p) override;

private:
    ShowRandom& random_;
    PointBatch dots_;
};
