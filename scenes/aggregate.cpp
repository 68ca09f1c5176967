#include "scenes/aggregate.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdint>

#include "toolkit/fog.h"
#include "toolkit/ramps.h"
#include "toolkit/random.h"

namespace {

// The occupancy grid, plus a stop grid that answers the walkers' whole test
// with one read: a voxel stops a walker when it lies outside the inner
// region (indices 1..98) or when any of its 26 neighbours is occupied. For
// inner voxels the stop value counts the occupied neighbours.
class AggregateGrid {
public:
    static constexpr int N = AGGREGATE_BOX;
    static constexpr std::uint8_t OUTSIDE_INNER = 0x80;

    AggregateGrid() : occupied_(N * N * N, 0), stop_(N * N * N, 0) {
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
                for (int k = 0; k < N; ++k)
                    if (!inside(i) || !inside(j) || !inside(k)) stop_[index(i, j, k)] = OUTSIDE_INNER;
    }

    static int index(int i, int j, int k) { return (i * N + j) * N + k; }

    bool stops(int cell) const { return stop_[cell] != 0; }

    void occupy(int cell) {
        if (occupied_[cell]) return;  // counted once, however often a walker rests here
        occupied_[cell] = 1;
        const int i = cell / (N * N), j = cell / N % N, k = cell % N;
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj)
                for (int dk = -1; dk <= 1; ++dk) {
                    const int ni = i + di, nj = j + dj, nk = k + dk;
                    if ((di | dj | dk) == 0 || !inside(ni) || !inside(nj) || !inside(nk)) continue;
                    ++stop_[index(ni, nj, nk)];
                }
    }

    static bool inside(int v) { return v >= 1 && v <= N - 2; }

private:
    std::vector<std::uint8_t> occupied_;
    std::vector<std::uint8_t> stop_;
};

// Index steps for the six moves r = rand() % 6: +i, -i, +j, -j, +k, -k.
constexpr int WALK_STEP[6] = {
    AGGREGATE_BOX * AGGREGATE_BOX, -AGGREGATE_BOX* AGGREGATE_BOX, AGGREGATE_BOX, -AGGREGATE_BOX, 1, -1};

struct Voxel {
    int i, j, k;
};

Voxel voxel_of(int cell) {
    constexpr int N = AGGREGATE_BOX;
    return Voxel{cell / (N * N), cell / N % N, cell % N};
}

// One walker: from a random start until it touches the aggregate or leaves
// the inner region (a walker starting outside it rests at once). Returns
// the rest cell; *from is the cell it occupied one step before resting.
int walk_to_rest(ShowRandom& random, const AggregateGrid& grid, int* from) {
    const int i = random.crt_rand() % AGGREGATE_BOX;
    const int j = random.crt_rand() % AGGREGATE_BOX;
    const int k = random.crt_rand() % AGGREGATE_BOX;
    int cell = AggregateGrid::index(i, j, k);
    *from = cell;
    while (!grid.stops(cell)) {
        *from = cell;
        cell += WALK_STEP[random.crt_rand() % 6];
    }
    return cell;
}

void record_entry(ShowRandom& random, AggregatePoints& points, int e, Voxel rest, Voxel from) {
    const Vec3 offset = random_on_sphere(random, 0);  // zero, but two draws
    const int c = AGGREGATE_BOX / 2;
    points.rest_points[e] = Vec3(float(rest.i - c), float(rest.j - c), float(rest.k - c)) + offset;
    points.from_points[e] = Vec3(float(from.i - c), float(from.j - c), float(from.k - c));
    const float corner = Vec3(50, 50, 50).length();
    const float d = points.from_points[e].length();
    const float w = static_cast<float>(std::pow((double(corner) - d) / corner, 2));
    points.weights[e] = w;
    points.colours[e] = lerp(Vec3(0, 0, 0), Vec3(1, 0, 0), w);
}

void set_aggregate_fog(float p) { enable_white_fog(static_cast<float>((std::cos(10.0 * p) + 1.0) * 0.4), 90, 100); }
}  // namespace

void grow_aggregate(ShowRandom& random, AggregatePoints& points) {
    AggregateGrid grid;
    const int c = AGGREGATE_BOX / 2;
    grid.occupy(AggregateGrid::index(c, c, c));
    for (int e = 0; e < points.entry_count; ++e) {
        int from = 0;
        const int rest = walk_to_rest(random, grid, &from);
        grid.occupy(rest);
        record_entry(random, points, e, voxel_of(rest), voxel_of(from));
    }
}

void Aggregate::init() {
    random_.crt_srand(6501);
    random_.seed_random(16981);
    points_ = std::make_unique<AggregatePoints>(AGGREGATE_ENTRY_COUNT);
    grow_aggregate(random_, *points_);
}

void draw_aggregate(PointBatch& dots, const AggregatePoints& points, float p, float fade) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    const int n = static_cast<int>(double(points.entry_count) * p);
    dots.begin(5);
    for (int e = 0; e < n; ++e) {
        const Vec3& c = points.colours[e];
        const float alpha = static_cast<float>(double(fade) * points.weights[e]);
        const Vec3& rest = points.rest_points[e];
        const Vec3& from = points.from_points[e];
        dots.add(rest.x, rest.y, rest.z, c.x, c.y, c.z, alpha);
        dots.add(from.x, from.y, from.z, c.x, c.y, c.z, alpha);
    }
    dots.end();
}

void Aggregate::render(float p) {
    if (!points_) return;  // not started up
    const float fade = sine_hump(p, 0, 1, 6);
    glLoadIdentity();
    gluLookAt(0, 40, -100.0 - 20.0 * std::sin(double(6.283184f) * p), 0, 0, 0, 0, 1, 0);
    glRotatef(static_cast<float>(130.0 * p), 0, 1, 0.2f);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    set_aggregate_fog(p);
    draw_aggregate(dots_, *points_, p, fade);
    glDisable(GL_FOG);
}

void Aggregate::release() {
    points_.reset();
    dots_.release();
}
