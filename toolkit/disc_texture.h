#pragma once
// The coverage of a round point as an alpha texture, for points drawn as
// textured quads: a disc `diameter` pixels across on a quad one pixel wider,
// its edge blurred over one pixel as a smooth point's. Made on first use, in
// the GL context current then.
class DiscTexture {
public:
    // Binds the texture for a disc of that diameter, making it (again) when
    // it was made for another.
    void bind(float diameter);
    // Deletes the texture; a second release is harmless.
    void release();

    // The quad's side in pixels for a disc of that diameter.
    static float quad_side(float diameter) { return diameter + 1; }
    // The disc's alpha, 0 to 1, at (u, v) in [0, 1]^2 of its quad.
    static float coverage(float diameter, float u, float v);

private:
    void make(float diameter);

    unsigned name_ = 0;
    float diameter_ = 0;
};
