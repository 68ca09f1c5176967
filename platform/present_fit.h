#pragma once
// Where the fixed-size picture lands on a window's drawable: as large as
// fits with its aspect kept, centred, the rest left as bars.

struct PixelRect {
    int x, y, width, height;
};

PixelRect fit_picture(int picture_width, int picture_height, int drawable_width, int drawable_height);
