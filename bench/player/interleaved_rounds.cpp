#include "bench/player/interleaved_rounds.h"

#include <algorithm>
#include <chrono>

RoundTimes time_in_rounds(const std::vector<std::function<void()>>& work, int rounds, int warm_up) {
    RoundTimes times;
    times.seconds.assign(work.size(), std::vector<double>());
    for (int r = 0; r < warm_up + rounds; ++r) {
        for (std::size_t w = 0; w < work.size(); ++w) {
            const auto start = std::chrono::steady_clock::now();
            work[w]();
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (r >= warm_up) times.seconds[w].push_back(s);
        }
    }
    return times;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 != 0) return upper;
    return (upper + *std::max_element(values.begin(), values.begin() + middle)) / 2;
}

double median_ratio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < a.size() && r < b.size(); ++r)
        if (b[r] > 0) ratios.push_back(a[r] / b[r]);
    return median(ratios);
}
