#pragma once
// Sizes in window pixels turned into eye-space offsets, for drawing points
// and lines of a given pixel size as polygons. Taken from the current
// modelview and projection matrices and the viewport; the projection is one
// of gluPerspective, glFrustum or glOrtho (no shear between x and y).
// Vertices are then given in eye space, with the modelview set to identity,
// so that fog and depth come out as for the original vertex.
struct EyePoint {
    float x, y, z;  // eye space
    float clip_x, clip_y, clip_z, clip_w;
};

class ScreenSpace {
public:
    // Reads the matrices and the viewport (outside glBegin/glEnd).
    void capture();

    EyePoint transform(float x, float y, float z) const;
    // Eye-space length of one window pixel along x and along y at a point
    // with clip w (which is the same anywhere in the plane of equal eye z).
    float pixel_x(float clip_w) const { return clip_w * per_pixel_x_; }
    float pixel_y(float clip_w) const { return clip_w * per_pixel_y_; }
    // The point's position in window pixels from the viewport's centre.
    float window_x(const EyePoint& e) const { return e.clip_x / e.clip_w * half_width_; }
    float window_y(const EyePoint& e) const { return e.clip_y / e.clip_w * half_height_; }

private:
    float modelview_[16] = {};
    float projection_[16] = {};
    float per_pixel_x_ = 0, per_pixel_y_ = 0;
    float half_width_ = 0, half_height_ = 0;
};

// Inside the view volume, as GL decides for a point's centre.
bool inside_view(const EyePoint& e);
