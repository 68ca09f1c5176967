#pragma once
// A Rössler trajectory growing as a web of thin chords, each joining a
// point to the one ten steps on, inside a shell of grey dots. The view
// cross-dissolves from a camera backing away from the centre into one that
// rides along the trajectory.
#include <cstdint>
#include <span>

#include <vector>

#include "scenes/scene.h"
#include "toolkit/pixel_size.h"
#include "toolkit/point_batch.h"
#include "toolkit/random.h"
#include "toolkit/vec3.h"

constexpr std::int32_t ROSSLER_POINTS = 10000;
constexpr std::int32_t ROSSLER_DOTS = 4000;
constexpr std::int32_t ROSSLER_CHORD_SPAN = 10;  // points between chord ends

// One explicit Euler step (dt 0.02, a = b = 0.2, c = 5.7) of the unscaled
// state, in single precision.
Vec3 rossler_step(const Vec3& s);

class RosslerChords final : public Scene {
public:
    RosslerChords(ShowRandom& random, const PixelScale& pixels)
        : random_(random), pixels_(pixels), dot_batch_(pixels) {}

    // The trajectory, then the dots, continuing the random_unit sequence.
    void init() override;
    void render(float p) override;
    void release() override;

    // The riding camera's eye at progress p: 100 p points along the stored
    // trajectory from its start index, interpolated between neighbours
    // (the origin before init).
    Vec3 ride_eye(float p) const;

    // Empty before init.
    std::span<const Vec3> curve_points() const { return rossler_curve_; }
    std::span<const Vec3> sphere_dots() const { return rossler_dots_; }

private:
    ShowRandom& random_;
    const PixelScale& pixels_;
    PointBatch dot_batch_;
    void draw_view(const Vec3& eye, const Vec3& centre, float p, float opacity);
    std::int32_t curve_count() const { return static_cast<std::int32_t>(rossler_curve_.size()); }

    // The trajectory, scaled by 0.1, in drawing order.
    std::vector<Vec3> rossler_curve_;
    // Points on the sphere of radius 5.
    std::vector<Vec3> rossler_dots_;
};
