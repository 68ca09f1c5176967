#pragma once
// Greetings in red over a field of black squares whose size follows a
// distance field from seeds circling the grid.
#include <vector>

#include "scenes/scene.h"
#include "toolkit/random.h"
#include "toolkit/vec3.h"

constexpr int GREETING_ROWS = 39;
constexpr int GREETING_ROW_BYTES = 30;
constexpr int GREETING_GRID = 120;
constexpr int GREETING_SEEDS = 20;

// Row r of the greetings table (rows 1..38 are shown, two at a time).
const char* greeting_row(int r);

// Which pair of rows shows at progress p, and how far into its
// nineteenth of the window p is.
struct GreetingPair {
    int k;        // 1..19, 20 only at p = 1
    float phase;  // fractional part of 19 p
};
GreetingPair greeting_pair(float p);

// Integer squared distance on the 120-cell grid, folded once at 60 cells.
int greeting_distance(int a, int b, int c, int d);

class Fonts;

struct GreetingSeed {
    float radius = 0;
    float angle_phase = 0;
    float angular_speed = 0;
    Vec3 position;
};

class Greetings final : public Scene {
public:
    Greetings(ShowRandom& random, const Fonts& fonts) : random_(random), fonts_(fonts) {}

    // The seeds, from seed_random(16891), and a zero distance grid.
    void init() override;
    void render(float p) override;
    void release() override;

    // The GREETING_SEEDS seeds and the distance grid (null before init).
    const GreetingSeed* seeds() const { return seed_table_.empty() ? nullptr : seed_table_.data(); }
    const float* distance_grid() const { return distance_grid_.empty() ? nullptr : distance_grid_.data(); }

private:
    ShowRandom& random_;
    const Fonts& fonts_;
    void place_seeds(int k, float p);
    void fill_distance_grid(int k);
    void draw_squares(float p, float fade) const;
    void draw_greeting_pair(const GreetingPair& pair) const;

    std::vector<GreetingSeed> seed_table_;
    std::vector<float> distance_grid_;  // 120 x 120, row j at j * 120
};
