// Sample headers and data: frames from bytes, loop fixes, delta decoding,
// the guard entry after the loop end.
#include "loader_modules.h"

#include <gtest/gtest.h>

namespace {

using xmwriter::LoopType;

xmwriter::Sample make_sample(int frames, bool sixteen_bit, LoopType loop, std::uint32_t loop_start,
                             std::uint32_t loop_length) {
    xmwriter::Sample s;
    s.sixteen_bit = sixteen_bit;
    s.loop = loop;
    s.loop_start = loop_start;
    s.loop_length = loop_length;
    for (int i = 0; i < frames; ++i)
        s.pcm.push_back(static_cast<std::int16_t>(sixteen_bit ? (i * 997) % 60000 - 30000 : (i * 7) % 256 - 128));
    return s;
}

struct LoopCase {
    const char* name;
    xmwriter::Sample sample;
    std::uint32_t length, loop_start, loop_length;
    std::uint8_t loop_type;
};

TEST(LoaderSamples, LoopsAreStoredInFramesAndMended) {
    const LoopCase cases[] = {
        {"16-bit halved", make_sample(500, true, LoopType::forward, 100, 200), 500, 100, 200, loop_forward},
        {"8-bit forward", make_sample(64, false, LoopType::forward, 8, 16), 64, 8, 16, loop_forward},
        {"ping-pong", make_sample(64, false, LoopType::ping_pong, 0, 64), 64, 0, 64, loop_pingpong},
        {"no loop covers the sample", make_sample(64, false, LoopType::none, 8, 16), 64, 0, 64, loop_none},
        {"loop length 0 is no loop", make_sample(64, true, LoopType::forward, 10, 0), 64, 0, 64, loop_none},
        {"loop past the end is cut", make_sample(64, false, LoopType::forward, 40, 100), 64, 40, 24, loop_forward},
        {"loop starting at the end", make_sample(64, false, LoopType::ping_pong, 64, 10), 64, 0, 64, loop_none},
        {"loop far past the end", make_sample(64, true, LoopType::forward, 0x70000000, 0x70000000), 64, 0, 64,
         loop_none},
    };
    for (const LoopCase& c : cases) {
        const Loaded song = load_module(module_with_samples({c.sample}));
        ASSERT_TRUE(song) << c.name << ": " << song.error;
        const XmSample& s = *song->instruments[0].samples[0];
        EXPECT_EQ(s.length, c.length) << c.name;
        EXPECT_EQ(s.loop_start, c.loop_start) << c.name;
        EXPECT_EQ(s.loop_length, c.loop_length) << c.name;
        EXPECT_EQ(s.loop_type, c.loop_type) << c.name;
        EXPECT_EQ(s.bits, c.sample.sixteen_bit ? 16 : 8) << c.name;
    }
}

TEST(LoaderSamples, SixteenBitLoopFieldsCountBytes) {
    // 1000 bytes with a loop at byte 200 of 400 bytes: 500 frames, loop 100..300.
    xmwriter::Sample s = make_sample(500, true, LoopType::forward, 0, 0);
    s.loop_start_field = 200;
    s.loop_length_field = 400;
    const Loaded song = load_module(module_with_samples({s}));
    ASSERT_TRUE(song) << song.error;
    const XmSample& got = *song->instruments[0].samples[0];
    EXPECT_EQ(got.length, 500u);
    EXPECT_EQ(got.loop_start, 100u);
    EXPECT_EQ(got.loop_end(), 300u);
}

TEST(LoaderSamples, EightBitDeltasDecode) {
    xmwriter::Sample s;
    s.raw_data = std::vector<std::uint8_t>{10, 246, 5};
    const Loaded song = load_module(module_with_samples({s}));
    ASSERT_TRUE(song) << song.error;
    const XmSample& got = *song->instruments[0].samples[0];
    ASSERT_EQ(got.length, 3u);
    EXPECT_EQ(got.frame(0), 10 * 256);
    EXPECT_EQ(got.frame(1), 0);
    EXPECT_EQ(got.frame(2), 5 * 256);
}

TEST(LoaderSamples, DataRoundTripsWithZeroGuardEntries) {
    for (bool sixteen_bit : {false, true}) {
        const xmwriter::Sample s = make_sample(300, sixteen_bit, LoopType::none, 0, 0);
        const Loaded song = load_module(module_with_samples({s}));
        ASSERT_TRUE(song) << song.error;
        const XmSample& got = *song->instruments[0].samples[0];
        ASSERT_EQ(got.length, 300u);
        // Kept in the width stored: an 8-bit sample takes a byte a frame.
        EXPECT_EQ(got.data != nullptr, sixteen_bit);
        EXPECT_EQ(got.data8 != nullptr, !sixteen_bit);
        for (std::size_t i = 0; i < 300; ++i) {
            const int want = sixteen_bit ? s.pcm[i] : s.pcm[i] * 256;
            ASSERT_EQ(got.frame(i), want) << i << (sixteen_bit ? " 16-bit" : " 8-bit");
        }
        for (int i = 0; i < 8; ++i) EXPECT_EQ(got.frame(300 + i), 0);
    }
}

TEST(LoaderSamples, GuardEntryRepeatsWhereInterpolationGoesNext) {
    xmwriter::Sample forward = make_sample(40, true, LoopType::forward, 10, 20);
    xmwriter::Sample pingpong = make_sample(40, true, LoopType::ping_pong, 10, 20);
    const Loaded song = load_module(module_with_samples({forward, pingpong}));
    ASSERT_TRUE(song) << song.error;
    const XmSample& f = *song->instruments[0].samples[0];
    const XmSample& p = *song->instruments[0].samples[1];
    EXPECT_EQ(f.frame(30), forward.pcm[10]);
    EXPECT_EQ(p.frame(30), pingpong.pcm[29]);
    EXPECT_EQ(f.frame(31), forward.pcm[31]);  // only the guard entry changes
}

TEST(LoaderSamples, EmptySampleHasNoDataAndTheNextIsReadInPlace) {
    xmwriter::Sample empty;
    const xmwriter::Sample after = make_sample(8, false, LoopType::none, 0, 0);
    const Loaded song = load_module(module_with_samples({empty, after}));
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->instruments[0].samples[0]->data, nullptr);
    EXPECT_EQ(song->instruments[0].samples[0]->data8, nullptr);
    EXPECT_EQ(song->instruments[0].samples[0]->length, 0u);
    EXPECT_EQ(song->instruments[0].samples[1]->frame(7), after.pcm[7] * 256);
}

TEST(LoaderSamples, OddSixteenBitByteCountKeepsTheNextInstrumentInPlace) {
    xmwriter::Module m = basic_module();
    xmwriter::Instrument odd;
    xmwriter::Sample s;
    s.sixteen_bit = true;
    s.raw_data = std::vector<std::uint8_t>{0x10, 0x00, 0x20, 0x00, 0x7F};
    odd.samples = {s};
    xmwriter::Instrument next;
    next.samples = {make_sample(4, false, LoopType::none, 0, 0)};
    m.instruments = {odd, next};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    const XmSample& got = *song->instruments[0].samples[0];
    EXPECT_EQ(got.length, 2u);
    EXPECT_EQ(got.frame(1), 0x30);
    EXPECT_EQ(got.frame(2), 0) << "the odd byte is not a frame";
    EXPECT_EQ(song->instruments[1].samples[0]->frame(3), next.samples[0].pcm[3] * 256);
}

TEST(LoaderSamples, HeaderFieldsArePassedOn) {
    xmwriter::Sample s = make_sample(4, false, LoopType::none, 0, 0);
    s.volume = 40;
    s.finetune = -16;
    s.panning = 200;
    s.relative_note = -12;
    xmwriter::Sample loud = s;
    loud.volume = 99;
    const Loaded song = load_module(module_with_samples({s, loud}));
    ASSERT_TRUE(song) << song.error;
    const XmSample& got = *song->instruments[0].samples[0];
    EXPECT_EQ(got.volume, 40);
    EXPECT_EQ(got.finetune, -16);
    EXPECT_EQ(got.panning, 200);
    EXPECT_EQ(got.relative_note, -12);
    EXPECT_EQ(song->instruments[0].samples[1]->volume, 64);
}

}  // namespace
