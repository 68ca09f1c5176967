#include "toolkit/pixel_size.h"

namespace {
int scale = 1;
}  // namespace

void set_pixel_scale(int factor) { scale = factor < 1 ? 1 : factor; }

int pixel_scale() { return scale; }

float pixel_size(float pixels) { return scale == 1 ? pixels : pixels * float(scale); }
