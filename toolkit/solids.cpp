#include "toolkit/solids.h"

#include <GL/gl.h>

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace {
constexpr float a = 0.52573f, b = 0.85065f;              // icosahedron
constexpr float d = 0.57735f, p = 0.93417f, q = 0.35682f;  // dodecahedron

const Vec3 tetrahedron_vertices[] = {{-1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
const int tetrahedron_faces[] = {1, 2, 3, 1, 0, 2, 3, 2, 0, 0, 1, 3};

const Vec3 octahedron_vertices[] = {{1, 0, 0},  {0, -1, 0}, {-1, 0, 0},
                                    {0, 1, 0},  {0, 0, 1},  {0, 0, -1}};
const int octahedron_faces[] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0,
                                5, 1, 0, 5, 2, 1, 5, 3, 2, 5, 0, 3};

const Vec3 cube_vertices[] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                              {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
const int cube_faces[] = {0, 1, 2, 3, 5, 4, 7, 6, 6, 2, 1, 5,
                          3, 7, 4, 0, 7, 3, 2, 6, 5, 1, 0, 4};

const Vec3 icosahedron_vertices[] = {{0, -a, b}, {b, 0, a},  {b, 0, -a},  {-b, 0, -a},
                                     {-b, 0, a}, {-a, b, 0}, {a, b, 0},   {a, -b, 0},
                                     {-a, -b, 0}, {0, -a, -b}, {0, a, -b}, {0, a, b}};
const int icosahedron_faces[] = {6, 2, 1,  2,  7, 1,  5, 4, 3,  8, 3, 4,  11, 5, 6,
                                 10, 6, 5, 2,  10, 9, 3, 9, 10, 9, 8, 7,  0,  7, 8,
                                 1, 0, 11, 4,  11, 0, 10, 2, 6, 11, 6, 1, 10, 5, 3,
                                 11, 4, 5, 9,  7, 2,  0, 1, 7,  8, 9, 3,  0,  8, 4};

const Vec3 dodecahedron_vertices[] = {
    {-d, -d, d}, {p, q, 0},   {p, -q, 0},  {-p, q, 0}, {-p, -q, 0}, {0, p, q},  {0, p, -q},
    {q, 0, -p},  {-q, 0, -p}, {0, -p, -q}, {0, -p, q}, {q, 0, p},   {-q, 0, p}, {d, d, -d},
    {d, d, d},   {-d, d, -d}, {-d, d, d},  {d, -d, -d}, {d, -d, d}, {-d, -d, -d}};
const int dodecahedron_faces[] = {1,  2,  18, 11, 14, 1,  13, 7,  17, 2,  3,  4,  19, 8,  15,
                                  3,  16, 12, 0,  4,  3,  15, 6,  5,  16, 1,  14, 5,  6,  13,
                                  2,  17, 9,  10, 18, 4,  0,  10, 9,  19, 7,  8,  19, 9,  17,
                                  6,  15, 8,  7,  13, 5,  14, 11, 12, 16, 10, 0,  12, 11, 18};

template <int N>
constexpr int count_of(const Vec3 (&)[N]) {
    return N;
}

const SolidTable solid_tables[SOLID_KIND_COUNT] = {
    {tetrahedron_vertices, count_of(tetrahedron_vertices), tetrahedron_faces, 4, 3},
    {octahedron_vertices, count_of(octahedron_vertices), octahedron_faces, 8, 3},
    {cube_vertices, count_of(cube_vertices), cube_faces, 6, 4},
    {icosahedron_vertices, count_of(icosahedron_vertices), icosahedron_faces, 20, 3},
    {dodecahedron_vertices, count_of(dodecahedron_vertices), dodecahedron_faces, 12, 5},
};

void emit_face(const SolidTable& solid, int face) {
    const Vec3 n = face_normal(solid, face);
    glNormal3fv(&n.x);
    const int* index = solid.faces + face * solid.face_size;
    for (int k = 0; k < solid.face_size; ++k) glVertex3fv(&solid.vertices[index[k]].x);
}

// Triangles and quadrilaterals: one batch for the whole solid.
void draw_batched(const SolidTable& solid, GLenum mode) {
    glBegin(mode);
    for (int face = 0; face < solid.face_count; ++face) emit_face(solid, face);
    glEnd();
}
}  // namespace

const SolidTable* solid_table(int kind) {
    if (kind < 0 || kind >= SOLID_KIND_COUNT) return nullptr;
    return &solid_tables[kind];
}

Vec3 face_normal(const SolidTable& solid, int face) {
    const int* index = solid.faces + face * solid.face_size;
    const Vec3& v0 = solid.vertices[index[0]];
    const Vec3& v1 = solid.vertices[index[1]];
    const Vec3& v2 = solid.vertices[index[2]];
    return cross(v2 - v0, v1 - v0).normalize();
}

void draw_tetrahedron() { draw_batched(solid_tables[SOLID_TETRAHEDRON], GL_TRIANGLES); }
void draw_octahedron() { draw_batched(solid_tables[SOLID_OCTAHEDRON], GL_TRIANGLES); }
void draw_cube() { draw_batched(solid_tables[SOLID_CUBE], GL_QUADS); }
void draw_icosahedron() { draw_batched(solid_tables[SOLID_ICOSAHEDRON], GL_TRIANGLES); }

// Pentagons: each face is a polygon of its own.
void draw_dodecahedron() {
    const SolidTable& solid = solid_tables[SOLID_DODECAHEDRON];
    for (int face = 0; face < solid.face_count; ++face) {
        glBegin(GL_POLYGON);
        emit_face(solid, face);
        glEnd();
    }
}

void draw_solid(int kind) {
    switch (kind) {
        case SOLID_TETRAHEDRON: draw_tetrahedron(); break;
        case SOLID_OCTAHEDRON: draw_octahedron(); break;
        case SOLID_CUBE: draw_cube(); break;
        case SOLID_ICOSAHEDRON: draw_icosahedron(); break;
        case SOLID_DODECAHEDRON: draw_dodecahedron(); break;
        default: break;
    }
}

static_assert(sizeof(tetrahedron_faces) == sizeof(int) * 4 * 3);
static_assert(sizeof(octahedron_faces) == sizeof(int) * 8 * 3);
static_assert(sizeof(cube_faces) == sizeof(int) * 6 * 4);
static_assert(sizeof(icosahedron_faces) == sizeof(int) * 20 * 3);
static_assert(sizeof(dodecahedron_faces) == sizeof(int) * 12 * 5);
// clang-format on
