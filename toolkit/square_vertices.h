#pragma once
// Axis-aligned squares in a plane of constant z, for the grid scenes.
#include "toolkit/vec3.h"

// The four corners of the square of half-size h around centre, counter-
// clockwise from (-h, -h), as vertices of the current GL_QUADS.
void emit_square_vertices(const Vec3& centre, float h);
