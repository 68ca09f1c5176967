// Envelope stepping: linear segments, sustain points, loops, the end.
#include <gtest/gtest.h>

#include <vector>

#include "music/envelopes.h"
#include "music/channel.h"
#include "music/xm_song.h"
#include "support/case_name.h"

using namespace nolv::xm::detail;

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace {

struct EnvelopeCase {
    const char* name;
    std::vector<EnvelopePoint> points;
    uint8_t type;
    uint8_t sustain, loop_start, loop_end;
    int release_tick;  // -1: never
    std::vector<int> outputs;  // one per tick from tick 0
};

class EnvelopeStepTest : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeStepTest, OutputsPerTick)
{
    const EnvelopeCase& c = GetParam();
    ChannelState channel{};
    EnvelopeState& envelope = channel.volume_envelope;
    envelope.output = 64;
    std::vector<int> outputs;
    for (size_t tick = 0; tick < c.outputs.size(); ++tick) {
        if (static_cast<int>(tick) == c.release_tick) channel.released = 1;
        channel.update_flags = 0;
        if (!envelope.finished) {
            envelope_step(channel, envelope, c.points.data(), static_cast<int>(c.points.size()), c.type, c.sustain,
                          c.loop_start, c.loop_end, update_volume, false);
            EXPECT_EQ(channel.update_flags, update_volume) << c.name << " tick " << tick;
        }
        outputs.push_back(envelope.output);
    }
    EXPECT_EQ(outputs, c.outputs) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnvelopeStepTest,
    ::testing::Values(
        EnvelopeCase{"falling line", {{0, 64}, {10, 0}}, envelope_on, 0, 0, 0, -1,
                     {64, 57, 51, 44, 38, 32, 25, 19, 12, 6, 0, 0, 0}},
        EnvelopeCase{"sustain until key off", {{0, 64}, {4, 32}, {8, 0}}, envelope_on | envelope_sustain, 1, 0, 0, 9,
                     {64, 56, 48, 40, 32, 32, 32, 32, 32, 32, 24, 16, 8, 0, 0}},
        EnvelopeCase{"sustain released early is passed", {{0, 64}, {4, 32}, {8, 0}}, envelope_on | envelope_sustain, 1,
                     0, 0, 2, {64, 56, 48, 40, 32, 24, 16, 8, 0}},
        EnvelopeCase{"loop never outputs its end value", {{0, 0}, {4, 64}, {8, 32}}, envelope_on | envelope_loop, 0, 1,
                     2, -1, {0, 16, 32, 48, 64, 56, 48, 40, 64, 56, 48, 40, 64}},
        EnvelopeCase{"loop with sustain holds first", {{0, 0}, {2, 64}, {4, 0}}, envelope_on | envelope_sustain | envelope_loop,
                     1, 0, 2, 5, {0, 32, 64, 64, 64, 64, 32, 0, 32, 64, 32}},
        // a second point at the same tick is taken on the next tick
        EnvelopeCase{"two points at one tick", {{0, 10}, {0, 50}, {2, 30}}, envelope_on, 0, 0, 0, -1,
                     {10, 50, 30, 30}},
        // a point before its predecessor: taken at once, never extrapolated
        EnvelopeCase{"point one tick back", {{0, 0}, {4, 64}, {3, 0}, {8, 64}}, envelope_on, 0, 0, 0, -1,
                     {0, 16, 32, 48, 64, 0, 12, 25, 64, 64, 64}},
        EnvelopeCase{"rising in 16.16 steps", {{0, 0}, {3, 64}}, envelope_on, 0, 0, 0, -1, {0, 21, 42, 64}}),
    [](const auto& info) { return case_name(info.param.name); });

TEST(EnvelopePosition, LxxMovesIntoASegment)
{
    const EnvelopePoint points[] = {{0, 64}, {10, 0}, {20, 32}};
    EnvelopeState envelope{};
    set_envelope_position(envelope, points, 3, 15, false);
    EXPECT_EQ(envelope.point, 2);
    EXPECT_EQ(envelope.tick, 15);
    EXPECT_EQ(envelope.finished, 0);
    EXPECT_EQ(envelope.output, 15);  // 5 ticks of the truncated 16.16 step
    EXPECT_EQ(envelope.step, 32 * 65536 / 10);

    set_envelope_position(envelope, points, 3, 10, false);  // p <= x of point 1: first segment
    EXPECT_EQ(envelope.point, 1);
    EXPECT_EQ(envelope.output, 0);
}

TEST(EnvelopePosition, LxxBeyondTheLastPointFinishes)
{
    const EnvelopePoint points[] = {{0, 64}, {10, 0}, {20, 32}};
    EnvelopeState envelope{};
    set_envelope_position(envelope, points, 3, 200, false);
    EXPECT_EQ(envelope.finished, 1);
    EXPECT_EQ(envelope.output, 32);
}

TEST(EnvelopePosition, PositionBeforeTheFirstPointStartsAtIt)
{
    const EnvelopePoint points[] = {{1000, 0}, {1001, 64}};
    EnvelopeState envelope{};
    set_envelope_position(envelope, points, 2, 0, false);
    EXPECT_EQ(envelope.tick, 1000);
    EXPECT_EQ(envelope.output, 0);
}

TEST(EnvelopePosition, PointCountsBeyondTheTableAreCut)
{
    EnvelopePoint points[envelope_max_points] = {};
    for (int i = 0; i < envelope_max_points; ++i) points[i] = {static_cast<uint16_t>(i * 2), 20};
    EnvelopeState envelope{};
    set_envelope_position(envelope, points, 200, 1000, false);
    EXPECT_EQ(envelope.finished, 1);
    EXPECT_EQ(envelope.output, 20);
}

}  // namespace
// clang-format on
