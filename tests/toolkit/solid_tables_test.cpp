/*
 * Checks the solid tables for their sizes, outward normals and closed surfaces. Loops run over
 * kinds 0 to SOLID_KIND_COUNT - 1, fetch a table with solid_table and reach a face's corners
 * through face_indices. The geometry is recomputed here from vertices and indices, so a wrong
 * entry in either shows up as a failed property.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "toolkit/solids.h"

namespace {
double dot(const Vec3& a, const Vec3& b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }

// The index list is flat, face_size entries per face: with four corners, face 2 starts at entry 8.
const int* face_indices(const SolidTable& s, int face) { return s.faces + face * s.face_size; }

Vec3 centroid(const SolidTable& s, int face) {
    Vec3 c;
    for (int k = 0; k < s.face_size; ++k) c += s.vertices[face_indices(s, face)[k]];
    return c * (1.0f / s.face_size);
}

struct Expected {
    int vertices, faces, face_size;
};
// Rows are looked up by kind number, so their order must match the numbering of the kinds.
const Expected expected[SOLID_KIND_COUNT] = {{4, 4, 3}, {6, 8, 3}, {8, 6, 4}, {12, 20, 3}, {20, 12, 5}};
}  // namespace

TEST(SolidTables, ShapesAndUnknownKinds) {
    for (int kind = 0; kind < SOLID_KIND_COUNT; ++kind) {
        const SolidTable* s = solid_table(kind);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->vertex_count, expected[kind].vertices) << kind;
        EXPECT_EQ(s->face_count, expected[kind].faces) << kind;
        EXPECT_EQ(s->face_size, expected[kind].face_size) << kind;
    }
    EXPECT_EQ(solid_table(-1), nullptr);
    EXPECT_EQ(solid_table(SOLID_KIND_COUNT), nullptr);
}

// Every normal is a unit vector pointing away from the centre, and every
// vertex of the face lies in the plane it defines.
TEST(SolidTables, FaceNormalsPointOutwards) {
    for (int kind = 0; kind < SOLID_KIND_COUNT; ++kind) {
        const SolidTable& s = *solid_table(kind);
        for (int face = 0; face < s.face_count; ++face) {
            const Vec3 n = face_normal(s, face);
            EXPECT_NEAR(n.length(), 1.0f, 1e-6f) << kind << "/" << face;
            // The centroid serves as the outward direction, which works because the solids are
            // centred on the origin. A reversed winding would turn the product negative.
            EXPECT_GT(dot(n, centroid(s, face)), 0.1) << kind << "/" << face;
            const Vec3& v0 = s.vertices[face_indices(s, face)[0]];
            for (int k = 1; k < s.face_size; ++k)
                EXPECT_NEAR(dot(n, s.vertices[face_indices(s, face)[k]] - v0), 0.0, 1e-4)
                    << kind << "/" << face << " vertex " << k;
        }
    }
}

TEST(SolidTables, CubeNormalsInTableOrder) {
    const Vec3 normals[] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    const SolidTable& cube = *solid_table(SOLID_CUBE);
    for (int face = 0; face < 6; ++face) {
        const Vec3 n = face_normal(cube, face);
        EXPECT_EQ(n.x, normals[face].x) << face;
        EXPECT_EQ(n.y, normals[face].y) << face;
        EXPECT_EQ(n.z, normals[face].z) << face;
    }
}

// A closed surface wound one way: every edge belongs to exactly two faces,
// which run along it in opposite directions. A mistyped index breaks this.
TEST(SolidTables, FacesCloseTheSurfaceWithOneWinding) {
    for (int kind = 0; kind < SOLID_KIND_COUNT; ++kind) {
        const SolidTable& s = *solid_table(kind);
        std::map<std::pair<int, int>, int> directed;
        for (int face = 0; face < s.face_count; ++face) {
            const int* f = face_indices(s, face);
            for (int k = 0; k < s.face_size; ++k) {
                ASSERT_GE(f[k], 0);
                ASSERT_LT(f[k], s.vertex_count);
                // The modulo closes the loop: for a triangle, k = 2 gives the edge from corner 2
                // back to corner 0.
                ++directed[{f[k], f[(k + 1) % s.face_size]}];
            }
        }
        for (const auto& [edge, uses] : directed) {
            EXPECT_EQ(uses, 1) << kind << " edge " << edge.first << "-" << edge.second;
            EXPECT_EQ(directed.count({edge.second, edge.first}), 1u)
                << kind << " edge " << edge.first << "-" << edge.second;
        }
        // An undirected edge is stored once per direction. The cube has 6 * 4 = 24 directed edges,
        // so 12 edges, and 8 - 12 + 6 = 2.
        const int edges = static_cast<int>(directed.size()) / 2;
        EXPECT_EQ(s.vertex_count - edges + s.face_count, 2) << kind;  // Euler
    }
}
