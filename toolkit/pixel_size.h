#pragma once
// Sizes in screen pixels that the scenes set (line widths, point sizes) are
// given for the plain picture. When the picture is drawn larger than the
// show draws it (supersampled to be filtered down afterwards, or a capture
// above the show's own sizes), every such size goes through the show's pixel
// scale so that lines and points keep their look: a 2.5-pixel line is drawn
// 5 pixels wide at a scale of 2. The scale is 1 unless the drawing side says
// otherwise.
class PixelScale {
public:
    // Sets the factor, 1 or more; the show's window leaves it at 1.
    void set(float factor) { factor_ = factor > 1 ? factor : 1; }
    float factor() const { return factor_; }

    // `pixels` of the plain picture in pixels of the picture as drawn.
    float size(float pixels) const { return factor_ == 1 ? pixels : pixels * factor_; }

private:
    float factor_ = 1;
};
