// Random songs using every effect and volume-column byte: while they play,
// channel and voice values stay in their ranges and every voice stays inside
// its sample (the sanitizer builds also check every access).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "music/mixer.h"
#include "music/player.h"
#include "song_fixture.h"
#include "support/case_name.h"

using namespace nolv::xm::detail;

namespace {

struct Draw {
    uint32_t state;
    uint32_t next(uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    }
};

void random_envelope(Draw& draw, EnvelopePoint* points, uint8_t& count, uint8_t& sustain, uint8_t& loop_start,
                     uint8_t& loop_end, uint8_t& type) {
    count = static_cast<uint8_t>(2 + draw.next(11));
    uint16_t x = 0;
    for (int i = 0; i < count; ++i) {
        points[i] = {x, static_cast<uint16_t>(draw.next(65))};
        x = static_cast<uint16_t>(x + draw.next(20));  // equal x now and then
    }
    sustain = static_cast<uint8_t>(draw.next(count));
    loop_start = static_cast<uint8_t>(draw.next(count));
    loop_end = static_cast<uint8_t>(loop_start + draw.next(count - loop_start));
    type = static_cast<uint8_t>(draw.next(8));
}

void add_random_instrument(SongFixture& f, Draw& draw) {
    const uint32_t length = 1 + draw.next(3000);
    std::vector<int16_t> values(length);
    for (int16_t& v : values) v = static_cast<int16_t>(draw.next(65536) - 32768);
    const uint8_t loop_types[] = {loop_none, loop_forward, loop_pingpong};
    const uint8_t loop_type = loop_types[draw.next(3)];
    const uint32_t loop_start = draw.next(length);
    const uint32_t loop_length = 1 + draw.next(length - loop_start);
    XmSample& sample = f.store.add(values, loop_type, loop_start, loop_length);
    sample.volume = static_cast<uint8_t>(draw.next(65));
    sample.panning = static_cast<int32_t>(draw.next(256));
    sample.finetune = static_cast<int8_t>(draw.next(256) - 128);
    sample.relative_note = static_cast<int8_t>(draw.next(49) - 24);
    XmInstrument& instrument = f.instrument(f.add_instrument(sample));
    random_envelope(draw, instrument.volume_envelope, instrument.volume_points, instrument.volume_sustain,
                    instrument.volume_loop_start, instrument.volume_loop_end, instrument.volume_type);
    random_envelope(draw, instrument.panning_envelope, instrument.panning_points, instrument.panning_sustain,
                    instrument.panning_loop_start, instrument.panning_loop_end, instrument.panning_type);
    instrument.vibrato_type = static_cast<uint8_t>(draw.next(4));
    instrument.vibrato_sweep = static_cast<uint8_t>(draw.next(256));
    instrument.vibrato_depth = static_cast<uint8_t>(draw.next(16));
    instrument.vibrato_rate = static_cast<uint8_t>(draw.next(64));
    instrument.fadeout = static_cast<uint16_t>(draw.next(4096));
}

XmCell random_cell(Draw& draw) {
    XmCell c{};
    const uint32_t kind = draw.next(10);
    if (kind < 4) c.note = static_cast<uint8_t>(1 + draw.next(96));
    if (kind == 4) c.note = note_key_off;
    if (draw.next(3) == 0) c.instrument = static_cast<uint8_t>(1 + draw.next(4));  // 4 is beyond the song
    if (draw.next(3) == 0) c.volume = static_cast<uint8_t>(0x10 + draw.next(0xF0));
    if (draw.next(2) == 0) {
        c.effect = static_cast<uint8_t>(draw.next(36));
        c.parameter = static_cast<uint8_t>(draw.next(256));
    }
    return c;
}

void expect_in_ranges(const XmPlayer& player, const char* when) {
    ASSERT_GE(player.global_volume, 0) << when;
    ASSERT_LE(player.global_volume, 64) << when;
    for (int i = 0; i < player.song().channel_count; ++i) {
        const ChannelState& c = player.channels[i];
        ASSERT_GE(c.volume, 0) << when << " channel " << i;
        ASSERT_LE(c.volume, 64) << when << " channel " << i;
        ASSERT_GE(c.volume + c.volume_offset, 0) << when << " channel " << i;
        ASSERT_LE(c.volume + c.volume_offset, 64) << when << " channel " << i;
        for (const EnvelopeState* e : {&c.volume_envelope, &c.panning_envelope}) {
            ASSERT_GE(e->output, 0) << when << " channel " << i;
            ASSERT_LE(e->output, 64) << when << " channel " << i;
        }
        ASSERT_GE(c.fadeout, 0);
        ASSERT_LE(c.fadeout, 65536);
    }
    for (const MixVoice& v : player.mixer.voices) {
        ASSERT_GE(v.volume, 0) << when << " voice " << v.index;
        ASSERT_LE(v.volume, 127) << when << " voice " << v.index;
        ASSERT_GE(v.left_target, 0);
        ASSERT_LE(v.left_target, 127);
        ASSERT_GE(v.right_target, 0);
        ASSERT_LE(v.right_target, 127);
        ASSERT_GE(v.panning, 0);
        ASSERT_LE(v.panning, 255);
        if (v.sample != nullptr && v.sample->length != 0) {
            ASSERT_LT(v.position, v.sample->loop_end()) << when << " voice " << v.index;
        }
    }
}

class RandomSongTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomSongTest, PlaysWithinRanges) {
    Draw draw{GetParam()};
    SongFixture f(6, static_cast<int>(1 + draw.next(6)), static_cast<int>(32 + draw.next(224)), draw.next(2) == 0);
    for (int p = 0; p < 3; ++p) f.add_pattern(static_cast<int>(1 + draw.next(24)));
    f.set_order({0, 1, 2, 1, 0});
    for (int i = 0; i < 3; ++i) add_random_instrument(f, draw);
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < f.song().patterns[p].rows; ++r)
            for (int c = 0; c < 6; ++c) f.put(p, r, c, random_cell(draw));
    XmPlayer player(f.song(), 44100);
    std::vector<float> mix(2 * 4000);
    for (int t = 0; t < 400 && !testing::Test::HasFatalFailure(); ++t) {
        const int n = player.render_tick(mix.data());
        expect_in_ranges(player, "after a tick");
        for (int i = 0; i < 2 * n; ++i) ASSERT_TRUE(std::isfinite(mix[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSongTest, ::testing::Range(1u, 41u),
                         [](const auto& info) { return case_name("seed", info.param); });

}  // namespace
