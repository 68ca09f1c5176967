#pragma once
// A thick black line drawing itself along a Lorenz trajectory, its opacity
// rippling in bands, inside a shell of grey dots on a sphere of radius 5.
#include <cstdint>
#include <span>

#include <vector>

#include "scenes/scene.h"
#include "toolkit/pixel_size.h"
#include "toolkit/point_batch.h"
#include "toolkit/random.h"
#include "toolkit/vec3.h"

constexpr std::int32_t LORENZ_POINTS = 5000;
constexpr std::int32_t LORENZ_DOTS = 4000;

// One explicit Euler step (dt 0.01, sigma 10, rho 28, beta 8/3) of the
// unscaled state, in single precision.
Vec3 lorenz_step(const Vec3& s);

class LorenzSphere final : public Scene {
public:
    LorenzSphere(ShowRandom& random, const PixelScale& pixels) : random_(random), pixels_(pixels), dot_batch_(pixels) {}

    // The trajectory, then the dots, continuing the random_unit sequence.
    void init() override;
    void render(float p) override;
    void release() override;

    // Empty before init.
    std::span<const Vec3> curve_points() const { return lorenz_curve_; }
    std::span<const Vec3> sphere_dots() const { return sphere_dots_; }

private:
    ShowRandom& random_;
    const PixelScale& pixels_;
    PointBatch dot_batch_;
    // The trajectory, scaled by 0.1, in drawing order.
    std::vector<Vec3> lorenz_curve_;
    // Points on the sphere of radius 5.
    std::vector<Vec3> sphere_dots_;
};
