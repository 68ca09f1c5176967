#pragma once
// A page that starts later than 0 (?start=MS) shows every scene in the state
// the show has there: before the first frame, the frames of a 60 fps show
// up to MS are run for the state they leave (particles, echo layers), as
// the capture tool's stills are made (its WarmUpPlan), each scene drawn in
// full only in its last frame before MS so that the GL settings it leaves
// are the same.
#include <cstdint>

class Show;

// Frame n of the warm-up is at n * 1000 / 60 ms (whole ms); the frames
// before the first one at or after start_ms run.
void warm_up_to(Show& show, std::int32_t start_ms, int width, int height);
