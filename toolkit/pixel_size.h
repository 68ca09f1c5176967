#pragma once
// Sizes in screen pixels that the scenes set (line widths, point sizes) are
// given for the plain picture. When the picture is drawn larger than the
// show draws it (supersampled to be filtered down afterwards, or a capture
// above the show's own sizes), every such size goes through pixel_size() so
// that lines and points keep their look: a 2.5-pixel line is drawn 5 pixels
// wide at a scale of 2. The scale is 1 unless the drawing side says
// otherwise.

// Sets the scale, 1 or more (less counts as 1); the show's window leaves
// it at 1.
void set_pixel_scale(float factor);
float pixel_scale();

// `pixels` of the plain picture in pixels of the picture as drawn.
float pixel_size(float pixels);
