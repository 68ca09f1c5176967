#pragma once
// Two hundred and fifty small platonic solids along a closed random curve,
// tumbling between two orientations under a swinging reddish light, in
// white fog behind a white veil that opens and closes the scene.
#include "toolkit/cursor_list.h"
#include "toolkit/vec3.h"

struct SolidObject {
    Vec3 position;      // fixed at creation
    Vec3 start_angles;  // orientation at p = 0, turns about x, y, z
    Vec3 end_angles;    // orientation at p = 1, turns
    int kind;           // solid kind 0 to 4
};

constexpr int SOLID_OBJECT_COUNT = 250;

void init_tumbling_solids();
void render_tumbling_solids(float p);
void release_tumbling_solids();

// For tests and tools: the objects in creation order between init and
// release, else null. Walking it moves its cursor only.
CursorList<SolidObject>* tumbling_solid_objects();
