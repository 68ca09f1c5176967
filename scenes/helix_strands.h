#pragma once
// Seven hundred coiled strands that grow from their roots in white fog.
#include <vector>

#include "scenes/scene.h"
#include "toolkit/line_batch.h"
#include "toolkit/pixel_size.h"
#include "toolkit/random.h"
#include "toolkit/vec3.h"

struct HelixStrand {
    int point_count = 0;
    std::vector<Vec3> points;  // path relative to the root, points[0] = origin
    float grow_start = 0.0f;   // progress at which growth starts
    float grow_end = 0.0f;     // progress at which growth ends
    Vec3 root;
    Vec3 spin_start;  // turns about x, y, z
    Vec3 spin_end;
    Vec3 colour;
};

constexpr int HELIX_STRAND_COUNT = 700;
constexpr int HELIX_POINT_COUNT = 100;

class HelixStrands final : public Scene {
public:
    HelixStrands(ShowRandom& random, const PixelScale& pixels) : random_(random), lines_(pixels) {}

    // Builds the strands from crt_srand(168) and the running random_unit sequence.
    void init() override;
    void render(float p) override;
    void release() override;

    // The strand table (empty before init and after release).
    const std::vector<HelixStrand>& strands() const { return helix_strands_; }

private:
    ShowRandom& random_;
    LineBatch lines_;
    std::vector<HelixStrand> helix_strands_;
};
