#pragma once
// Smooth lines of a width given in the plain picture's pixels. They are the
// renderer's own smooth lines, unless the pixel scale asks for scaled
// shapes: then each segment is a band of three quads, the plain picture's
// smooth line scaled up: full alpha across its middle and, along each
// side, the fringe where the plain line fades out over one plain pixel,
// here over as many pixels as the scale's factor. The renderer's own wide
// line fades out over one pixel of the picture as drawn, and its fringe
// writes depth like the rest of it: under the depth test the plain
// picture's wider fringe, faint but hiding what lies behind, takes a larger
// share of each line (Mesa's llvmpipe: the trees' still at 190 s came out
// with 11 % more ink at 4096x3072 than at 1024x768).
//
// Between begin and end the caller sets colours and gives vertices here;
// the modelview matrix must not change in between.
#include <GL/gl.h>

#include "toolkit/pixel_size.h"
#include "toolkit/screen_space.h"

class LineBatch {
public:
    explicit LineBatch(const PixelScale& pixels) : pixels_(pixels) {}

    // glLineWidth of the scaled width, in either case; it holds for the
    // batches that follow.
    void set_width(float width);
    // Starts GL_LINES or GL_LINE_STRIP.
    void begin(GLenum mode);
    void colour(float r, float g, float b, float a);  // as glColor4f
    void vertex(const float* xyz);                    // as glVertex3fv
    void end();

    // Whether the batches are the renderer's lines, which a display list
    // can hold, or quads made for the current view.
    bool renderer_lines() const { return !pixels_.scaled_shapes(); }

    // A segment's end as the quads need it.
    struct End {
        EyePoint at;
        float rgba[4];
    };

private:
    void segment(End a, End b);
    void piece(const End& a, const End& b, int halvings);
    void band(const End& a, const End& b, float ax, float ay, float bx, float by, float from, float to,
              float from_alpha, float to_alpha) const;

    const PixelScale& pixels_;
    float width_ = 1;
    bool quads_ = false;
    GLenum mode_ = GL_LINES;
    ScreenSpace space_;
    float inner_ = 0, outer_ = 0;  // half-widths of the full middle and of the whole band, in drawn pixels
    float rgba_[4] = {0, 0, 0, 1};
    End previous_{};
    bool has_previous_ = false;
    int left_ = 0;  // segments before the primitive is restarted
};
