#include "toolkit/pixel_size.h"

namespace {
float scale = 1;
}  // namespace

void set_pixel_scale(float factor) { scale = factor > 1 ? factor : 1; }

float pixel_scale() { return scale; }

float pixel_size(float pixels) { return scale == 1 ? pixels : pixels * scale; }
