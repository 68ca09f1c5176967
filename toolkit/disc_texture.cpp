#include "toolkit/disc_texture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
constexpr int largest_level = 64;  // texels across
constexpr int subsamples = 4;      // per texel and axis
}  // namespace

float DiscTexture::coverage(float diameter, float u, float v) {
    const float side = quad_side(diameter);
    const float r = std::hypot(u - 0.5f, v - 0.5f) * side;
    return std::clamp(0.5f * diameter + 0.5f - r, 0.0f, 1.0f);
}

void DiscTexture::bind(float diameter) {
    if (name_ == 0) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (diameter != diameter_) make(diameter);
}

// Every mipmap level from the disc itself (the mean of its coverage over
// each texel), so that a small quad shows the same disc as a large one.
void DiscTexture::make(float diameter) {
    diameter_ = diameter;
    std::vector<std::uint8_t> texels(largest_level * largest_level);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int level = 0;
    for (int n = largest_level; n >= 1; n /= 2, ++level) {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                float sum = 0;
                for (int sj = 0; sj < subsamples; ++sj)
                    for (int si = 0; si < subsamples; ++si)
                        sum +=
                            coverage(diameter, (i + (si + 0.5f) / subsamples) / n, (j + (sj + 0.5f) / subsamples) / n);
                texels[std::size_t(j) * n + i] =
                    static_cast<std::uint8_t>(std::lround(255.0f * sum / (subsamples * subsamples)));
            }
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_ALPHA, n, n, 0, GL_ALPHA, GL_UNSIGNED_BYTE, texels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
}

void DiscTexture::release() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    diameter_ = 0;
}
