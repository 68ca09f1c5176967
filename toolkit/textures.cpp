/*
 * Fills textures with opaque black in memory and uploads them to GL. StartUpTextures::create
 * allocates all its records before it uploads the first, and the upload needs a current GL
 * context. GL keeps its own copy of the texels, so release can free the pixels at any time after
 * that.
 */
#include "toolkit/textures.h"

#include <GL/glu.h>

#include <algorithm>
#include <new>

namespace {
constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000u;  // R, G, B = 0, A = 255 little-endian

bool has_mipmap_size(int width, int height) {
    return width == height && (width == 512 || width == 256 || width == 128 || width == 64);
}

std::uint32_t* allocate_pixels(int width, int height) {
    // A size that is not positive takes the same null path as a failed allocation, so the
    // constructor handles both in one place.
    if (width <= 0 || height <= 0) return nullptr;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    return new (std::nothrow) std::uint32_t[count];
}
}  // namespace

Texture::Texture(int w, int h) : width(w), height(h), pixels(allocate_pixels(w, h)) {
    if (!pixels) {
        static_assert(sizeof(std::uint32_t) == 4);
        // The size must shrink along with the buffer, since the fill below and upload both read
        // width * height texels.
        width = height = 1;
        pixels.reset(new std::uint32_t[1]);
    }
    std::fill_n(pixels.get(), std::size_t(width) * std::size_t(height), OPAQUE_BLACK);
}

void Texture::upload() {
    glEnable(GL_TEXTURE_2D);
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Sizes that pass the test, such as the start-up 512 x 512, keep the plain linear minifying
    // filter; others blend between mipmap levels.
    if (!has_mipmap_size(width, height)) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, float(GL_REPEAT));
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, float(GL_REPEAT));
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, float(GL_LINEAR));
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, float(GL_LINEAR_MIPMAP_LINEAR));
    }
    gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
}

void Texture::release() { pixels.reset(); }

void StartUpTextures::create() {
    for (auto& texture : textures_) texture = std::make_unique<Texture>(START_UP_TEXTURE_SIZE, START_UP_TEXTURE_SIZE);
    for (auto& texture : textures_) texture->upload();
}

void StartUpTextures::release() {
    for (auto& texture : textures_) {
        if (!texture) continue;
        texture->release();
        texture.reset();
    }
}

// Also null after release, which resets the records, and for an index out of range.
const Texture* StartUpTextures::texture(int index) const {
    if (index < 0 || index >= START_UP_TEXTURE_COUNT) return nullptr;
    return textures_[index].get();
}
