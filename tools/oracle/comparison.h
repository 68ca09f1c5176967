#pragma once
// How two renditions of one module differ: their row paths and their sound.
#include "tools/oracle/rendition.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace oracle {

struct PathDifference {
    bool same = true;
    std::size_t first_difference = 0;  // index of the first row start that differs
    std::string text;                  // "same", or where and how they part
};

PathDifference compare_paths(const Rendition& a, const Rendition& b);

struct SoundComparison {
    double left = 1, right = 1;  // Pearson correlation of each side over the common length
    double worst() const { return left < right ? left : right; }
    double first_divergence = -1;  // seconds: start of the first 0.1 s window below the threshold, -1 = none
};

SoundComparison compare_sound(const Rendition& a, const Rendition& b, double threshold);

// Pearson correlation of one side (0 left, 1 right) of two interleaved
// stereo renders over frames [from, to). Two silent stretches correlate
// fully; silence against sound does not.
double side_correlation(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b, int side,
                        std::size_t from, std::size_t to);

}  // namespace oracle
