/*
 * Scales by the smaller ratio, so one side fills the drawable and the other is centred: 1024x768
 * on 1920x1080 scales by 1.40625 to 1440x1080 at x 240, y 0.
 */
#include "platform/present_fit.h"

#include <algorithm>
#include <cmath>

PixelRect fit_picture(int picture_width, int picture_height, int drawable_width, int drawable_height) {
    if (picture_width <= 0 || picture_height <= 0 || drawable_width <= 0 || drawable_height <= 0) return {0, 0, 0, 0};
    const double scale = std::min(double(drawable_width) / picture_width, double(drawable_height) / picture_height);
    const int width = std::min(drawable_width, int(std::lround(picture_width * scale)));
    const int height = std::min(drawable_height, int(std::lround(picture_height * scale)));
    return {(drawable_width - width) / 2, (drawable_height - height) / 2, width, height};
}
