#pragma once
// The three start-up textures: 512 x 512 opaque black with mipmaps. No scene
// samples them; uploading leaves texturing on with the last one bound, which
// turns the white "please wait..." text black.
#include <GL/gl.h>

#include <cstdint>
#include <memory>

struct Texture {
    int width = 0;
    int height = 0;
    GLuint id = 0;
    std::unique_ptr<std::uint32_t[]> pixels;  // row after row, 0xFF000000 each

    // Every word opaque black. When the memory cannot be had the record
    // shrinks to a single black texel, so it still uploads and looks the same.
    Texture(int width, int height);

    void upload();
    void release();  // frees the pixels; the GL name stays allocated
};

constexpr int START_UP_TEXTURE_COUNT = 3;
constexpr int START_UP_TEXTURE_SIZE = 512;

#include <array>

// The three records, made and uploaded in order.
class StartUpTextures {
public:
    void create();
    // Frees the pixels in the same order; the GL names stay allocated.
    void release();
    // The record of texture `index` (0 to 2), or null before create.
    const Texture* texture(int index) const;

private:
    std::array<std::unique_ptr<Texture>, START_UP_TEXTURE_COUNT> textures_;
};
