// Float stereo to 16-bit: nearest integer with ties to even, clipped.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "music/mixer.h"

using namespace nolv::xm::detail;

namespace {

TEST(ConvertBlock, RoundsToNearestEvenAndClips) {
    const std::vector<float> in = {40000.0f, -40000.0f, 2.5f,      3.5f,      -2.5f, 1.4f,  -1.6f,
                                   32767.4f, 32767.5f,  -32768.0f, -32768.6f, 0.5f,  -0.5f, 1000.5f};
    const std::vector<int16_t> expected = {32767, -32768, 2, 4, -2, 1, -2, 32767, 32767, -32768, -32768, 0, 0, 1000};
    std::vector<int16_t> out(in.size(), 99);
    convert_block(out.data(), in.data(), static_cast<int32_t>(in.size() / 2));
    EXPECT_EQ(out, expected);
}

// The same as rounding with the library and limiting after, for every
// quarter step across the range and past both ends, and for values just
// beside the halves.
TEST(ConvertBlock, AgreesWithLibraryRounding) {
    std::vector<float> in;
    for (int q = -4 * 33000; q <= 4 * 33000; ++q) in.push_back(q / 4.0f);
    for (int k = -33000; k <= 33000; k += 7) {
        in.push_back(std::nextafter(k + 0.5f, 0.0f));
        in.push_back(std::nextafter(k + 0.5f, 1e9f));
    }
    if (in.size() % 2) in.push_back(0.0f);
    std::vector<int16_t> out(in.size());
    convert_block(out.data(), in.data(), static_cast<int32_t>(in.size() / 2));
    for (size_t i = 0; i < in.size(); ++i) {
        const float r = std::nearbyint(in[i]);
        const auto want = static_cast<int16_t>(r < -32768.0f ? -32768.0f : (r > 32767.0f ? 32767.0f : r));
        ASSERT_EQ(out[i], want) << in[i];
    }
}

TEST(ConvertBlock, ConvertsOnlyTheGivenFrames) {
    const std::vector<float> in = {1.0f, 2.0f, 3.0f, 4.0f};
    std::vector<int16_t> out(4, 99);
    convert_block(out.data(), in.data(), 1);
    EXPECT_EQ(out, (std::vector<int16_t>{1, 2, 99, 99}));
}

}  // namespace
