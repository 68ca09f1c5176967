#pragma once
// Two hundred and fifty small platonic solids along a closed random curve,
// tumbling between two orientations under a swinging reddish light, in
// white fog behind a white veil that opens and closes the scene.
#include <vector>

#include "scenes/scene.h"
#include "toolkit/random.h"
#include "toolkit/vec3.h"

struct SolidObject {
    Vec3 position;      // fixed at creation
    Vec3 start_angles;  // orientation at p = 0, turns about x, y, z
    Vec3 end_angles;    // orientation at p = 1, turns
    int kind;           // solid kind 0 to 4
};

constexpr int SOLID_OBJECT_COUNT = 250;

class TumblingSolids final : public Scene {
public:
    explicit TumblingSolids(ShowRandom& random) : random_(random) {}

    // Reseeds both generators and builds the objects.
    void init() override;
    void render(float p) override;
    void release() override;

    // The objects in creation order (empty before init and after release).
    const std::vector<SolidObject>& objects() const { return solid_objects_; }

private:
    ShowRandom& random_;
    std::vector<SolidObject> solid_objects_;
};
