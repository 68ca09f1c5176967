#pragma once
// A page that starts later than 0 (?start=MS) shows every scene in the state
// the show has there: before the first frame, the frames of a 60 fps show
// up to MS are run for the state they leave (particles, echo layers), as
// the capture tool's stills are made, each scene drawn in full only in its
// last frame before MS so that the GL settings it leaves are the same.
#include <cstdint>

class Show;

// Frame n of the warm-up is at n * 1000 / 60 ms (whole ms); the frames
// before the first one at or after start_ms run.
void warm_up_to(Show& show, std::int32_t start_ms, int width, int height);

// The frame of a 60 fps show at or after ms, and a frame's show time.
std::int64_t warm_up_first_frame_at(std::int32_t ms);
std::int32_t warm_up_frame_time(std::int64_t frame);
