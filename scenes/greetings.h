#pragma once
// Greetings in red over a field of black squares whose size follows a
// distance field from seeds circling the grid.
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

void init_greetings();
void render_greetings(float p);
void release_greetings();

// Read-only views for tests.
struct GreetingSeed {
    float radius = 0;
    float angle_phase = 0;
    float angular_speed = 0;
    Vec3 position;
};
const GreetingSeed* greeting_seeds();
const float* greeting_distance_grid();
