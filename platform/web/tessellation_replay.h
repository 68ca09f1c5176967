#pragma once
// The web build's GLU tessellator gives back, for each polygon, what the
// desktop's GLU made of the same contours (tools/glyphs): the recordings
// are installed here by the font source that read them.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/glyph_tables.h"

void set_tessellation_replays(const std::map<std::uint64_t, std::vector<TessellationEvent>>* replays);
// Polygons since start-up that had no recording (drawn as nothing).
int unmatched_tessellations();
