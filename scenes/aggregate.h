#pragma once
// A diffusion-limited aggregate grown at start-up by random walkers in a
// voxel box, shown growing in the order its particles came to rest.
#include <memory>
#include <vector>

#include "scenes/scene.h"
#include "toolkit/pixel_size.h"
#include "toolkit/point_batch.h"
#include "toolkit/random.h"
#include "toolkit/vec3.h"

constexpr int AGGREGATE_ENTRY_COUNT = 25000;
constexpr int AGGREGATE_BOX = 100;  // voxels per side, indices 0..99

// One entry per walker, in the order the walkers came to rest.
struct AggregatePoints {
    explicit AggregatePoints(int count)
        : entry_count(count), rest_points(count), from_points(count), colours(count), weights(count) {}

    int entry_count;
    std::vector<Vec3> rest_points;  // rest voxel minus (50, 50, 50)
    std::vector<Vec3> from_points;  // voxel one step before resting, same offset
    std::vector<Vec3> colours;
    std::vector<float> weights;  // opacity weight
};

// Walks points.entry_count walkers (from crt_rand, plus two random_unit draws
// per walker) from a single seed voxel at the centre and fills every entry.
void grow_aggregate(ShowRandom& random, AggregatePoints& points);

class Aggregate final : public Scene {
public:
    Aggregate(ShowRandom& random, const PixelScale& pixels) : random_(random), dots_(pixels) {}

    void init() override;  // reseeds both generators, then grows 25000 walkers
    void render(float p) override;
    void release() override;

    // The points init grew, or null before init and after release.
    const AggregatePoints* points() const { return points_.get(); }

private:
    ShowRandom& random_;
    PointBatch dots_;
    std::unique_ptr<AggregatePoints> points_;
};

// The first p of the entries, each as its resting point and the point it
// came from, 5-pixel points in its colour at fade times its weight.
void draw_aggregate(PointBatch& dots, const AggregatePoints& points, float p, float fade);
