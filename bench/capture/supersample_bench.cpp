// One 1024 x 768 output frame reduced from its supersampled drawing, per
// block size (the capture's default for a video is 2).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "tools/capture/supersample_filter.h"

namespace {
constexpr int width = 1024, height = 768;

void BM_reduce_supersampled(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<std::uint8_t> src(std::size_t(width * n) * height * n * 4);
    std::uint32_t seed = 1;
    for (std::uint8_t& b : src) {
        seed = seed * 1664525u + 1013904223u;
        b = std::uint8_t(seed >> 24);
    }
    std::vector<std::uint8_t> dst(std::size_t(width) * height * 4);
    for (auto _ : state) {
        reduce_supersampled(src.data(), width, height, n, dst.data(), std::size_t(width) * 4);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(src.size()));
}
BENCHMARK(BM_reduce_supersampled)->DenseRange(2, 4)->Unit(benchmark::kMillisecond);
}  // namespace
