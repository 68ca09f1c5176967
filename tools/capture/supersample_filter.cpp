#include "tools/capture/supersample_filter.h"

void reduce_supersampled(const std::uint8_t* src, int width, int height, int n, std::uint8_t* dst,
                         std::size_t dst_stride) {
    const std::size_t src_row = std::size_t(width) * n * 4;
    const std::uint32_t count = std::uint32_t(n) * std::uint32_t(n);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* block_row = src + src_row * std::size_t(y) * n;
        std::uint8_t* out = dst + dst_stride * std::size_t(y);
        for (int x = 0; x < width; ++x, out += 4) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < n; ++dy) {
                const std::uint8_t* s = block_row + src_row * dy + std::size_t(x) * n * 4;
                for (int dx = 0; dx < n; ++dx, s += 4)
                    for (int c = 0; c < 4; ++c) sum[c] += s[c];
            }
            // Rounded to the nearest: a uniform block keeps its value.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
}
