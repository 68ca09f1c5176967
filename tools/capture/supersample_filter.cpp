#include "tools/capture/supersample_filter.h"

#include <algorithm>

namespace {
// Output pixels summed at a time: their block rows' column sums stay on the
// stack (8 KB for n = 4).
constexpr int chunk_pixels = 256;

// One output row of n x n blocks, n known to the compiler: the n source rows
// are first added byte by byte into column sums (a loop the compiler turns
// into vector adds), then each block's n columns are added and divided.
template <int N>
void reduce_row(const std::uint8_t* block_row, std::size_t src_row, int width, std::uint8_t* out) {
    constexpr std::uint32_t count = N * N;
    std::uint16_t columns[chunk_pixels * N * 4];
    for (int x0 = 0; x0 < width; x0 += chunk_pixels) {
        const int pixels = std::min(chunk_pixels, width - x0);
        const int bytes = pixels * N * 4;
        const std::uint8_t* first = block_row + std::size_t(x0) * N * 4;
        for (int i = 0; i < bytes; ++i) columns[i] = first[i];
        for (int dy = 1; dy < N; ++dy) {
            const std::uint8_t* row = first + src_row * dy;
            for (int i = 0; i < bytes; ++i) columns[i] = std::uint16_t(columns[i] + row[i]);
        }
        std::uint8_t* o = out + std::size_t(x0) * 4;
        for (int x = 0; x < pixels; ++x) {
            for (int c = 0; c < 4; ++c) {
                std::uint32_t sum = 0;
                for (int dx = 0; dx < N; ++dx) sum += columns[(x * N + dx) * 4 + c];
                // Rounded to the nearest: a uniform block keeps its value.
                o[x * 4 + c] = static_cast<std::uint8_t>((sum + count / 2) / count);
            }
        }
    }
}

template <int N>
void reduce_rows(const std::uint8_t* src, int width, int height, std::uint8_t* dst, std::size_t dst_stride) {
    const std::size_t src_row = std::size_t(width) * N * 4;
    for (int y = 0; y < height; ++y)
        reduce_row<N>(src + src_row * std::size_t(y) * N, src_row, width, dst + dst_stride * std::size_t(y));
}

// Any other block size, one block at a time.
void reduce_any(const std::uint8_t* src, int width, int height, int n, std::uint8_t* dst, std::size_t dst_stride) {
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
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
}
}  // namespace

void reduce_supersampled(const std::uint8_t* src, int width, int height, int n, std::uint8_t* dst,
                         std::size_t dst_stride) {
    switch (n) {
    case 2: return reduce_rows<2>(src, width, height, dst, dst_stride);
    case 3: return reduce_rows<3>(src, width, height, dst, dst_stride);
    case 4: return reduce_rows<4>(src, width, height, dst, dst_stride);
    default: return reduce_any(src, width, height, n, dst, dst_stride);
    }
}
