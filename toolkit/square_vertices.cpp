/*
 * Emits a square's corners into the caller's open batch, reading each Vec3 as three consecutive
 * floats.
 */
#include "toolkit/square_vertices.h"

#include <GL/gl.h>

void emit_square_vertices(const Vec3& centre, float h) {
    const Vec3 a = centre + Vec3(-h, -h, 0), b = centre + Vec3(h, -h, 0);
    const Vec3 c = centre + Vec3(h, h, 0), d = centre + Vec3(-h, h, 0);
    glVertex3fv(&a.x);
    glVertex3fv(&b.x);
    glVertex3fv(&c.x);
    glVertex3fv(&d.x);
}
