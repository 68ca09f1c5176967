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

    // Whether points and lines are drawn as the plain picture's ones scaled
    // up (toolkit/point_batch.h, toolkit/line_batch.h) rather than as the
    // renderer's own wide smooth points and lines, which do not keep their
    // look when drawn larger. Off unless the drawing side turns it on.
    void set_scaled_shapes(bool on) { scaled_shapes_ = on; }
    bool scaled_shapes() const { return scaled_shapes_ && factor_ > 1; }

private:
    float factor_ = 1;
    bool scaled_shapes_ = false;
};
