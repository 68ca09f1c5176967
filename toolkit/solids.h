#pragma once
// The five regular solids as constant vertex and face tables, drawn with one
// flat outward normal per face for fixed-function lighting. Faces run
// clockwise seen from outside, so whoever draws them keeps culling off.
#include "toolkit/vec3.h"

// Kinds as the scenes number them.
constexpr int SOLID_TETRAHEDRON = 0;
constexpr int SOLID_OCTAHEDRON = 1;
constexpr int SOLID_CUBE = 2;
constexpr int SOLID_ICOSAHEDRON = 3;
constexpr int SOLID_DODECAHEDRON = 4;
constexpr int SOLID_KIND_COUNT = 5;

struct SolidTable {
    const Vec3* vertices;
    int vertex_count;
    const int* faces;  // face_count rows of face_size vertex indices
    int face_count;
    int face_size;
};

// The table of a kind, or null for any other value.
const SolidTable* solid_table(int kind);

// normalize(cross(V2 - V0, V1 - V0)) of the face's first three vertices.
Vec3 face_normal(const SolidTable& solid, int face);

// Each emits its solid at the current model-view, centred on the origin, at
// the size of its table. No colour, material or other state is set.
void draw_tetrahedron();
void draw_octahedron();
void draw_cube();
void draw_icosahedron();
void draw_dodecahedron();

// The drawer of that kind; any other kind draws nothing.
void draw_solid(int kind);
