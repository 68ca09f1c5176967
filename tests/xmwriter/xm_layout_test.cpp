// The bytes the XM writer produces, checked at the file format's offsets
// (independently of the loader, which reads them back in tests/music).
#include "tools/xmwriter/xm_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t u16(const Bytes& b, std::size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | (u16(b, at + 2) << 16); }

xmwriter::Module header_module() {
    xmwriter::Module m;
    m.name = "a name longer than twenty bytes";
    m.tracker_name = "tracker";
    m.orders = {2, 0, 1};
    m.restart_position = 1;
    m.channel_count = 20;
    m.default_tempo = 3;
    m.default_bpm = 64;
    for (int p = 0; p < 3; ++p) m.patterns.push_back(xmwriter::make_pattern(1, 20));
    m.instruments.resize(11);
    return m;
}

TEST(XmLayout, HeaderFieldsSitAtTheirOffsets) {
    const Bytes b = xmwriter::write_xm(header_module());
    struct Field {
        const char* name;
        std::size_t offset;
        int size;
        std::uint32_t value;
    };
    const Field fields[] = {
        {"marker", 37, 1, 0x1A}, {"version", 58, 2, 0x0104}, {"header size", 60, 4, 276}, {"song length", 64, 2, 3},
        {"restart", 66, 2, 1},   {"channels", 68, 2, 20},    {"patterns", 70, 2, 3},      {"instruments", 72, 2, 11},
        {"flags", 74, 2, 1},     {"tempo", 76, 2, 3},        {"bpm", 78, 2, 64},          {"order 0", 80, 1, 2},
        {"order 2", 82, 1, 1},   {"order 3", 83, 1, 0},
    };
    for (const Field& f : fields) {
        const std::uint32_t got = f.size == 1 ? b.at(f.offset) : f.size == 2 ? u16(b, f.offset) : u32(b, f.offset);
        EXPECT_EQ(got, f.value) << f.name;
    }
    EXPECT_EQ(std::string(b.begin(), b.begin() + 17), "Extended Module: ");
    EXPECT_EQ(std::string(b.begin() + 17, b.begin() + 37), "a name longer than t");
    EXPECT_EQ(b[38 + 7], 0);  // tracker name padded with zeros
}

TEST(XmLayout, PatternHeaderAndPackedCells) {
    xmwriter::Module m;
    m.channel_count = 2;
    m.orders = {0};
    xmwriter::Pattern p = xmwriter::make_pattern(2, 2);
    p.at(0, 0) = {49, 1, 0, 0x0C, 0x20};    // note, instrument, effect, parameter
    p.at(0, 1) = {1, 2, 0x40, 0x0F, 0x06};  // all five: written as plain bytes
    p.at(1, 1) = {97, 0, 0, 0, 0};          // key off
    m.patterns = {p};
    const Bytes b = xmwriter::write_xm(m);
    const std::size_t at = xmwriter::header_bytes;
    EXPECT_EQ(u32(b, at), 9u);
    EXPECT_EQ(b[at + 4], 0);
    EXPECT_EQ(u16(b, at + 5), 2u);
    const Bytes expected = {0x80 | 0x1B, 49, 1, 0x0C, 0x20, 1, 2, 0x40, 0x0F, 0x06, 0x80, 0x81, 97};
    EXPECT_EQ(u16(b, at + 7), expected.size());
    EXPECT_EQ(Bytes(b.begin() + at + 9, b.end()), expected);
}

TEST(XmLayout, EmptyPatternHasNoData) {
    xmwriter::Module m;
    m.orders = {0};
    m.patterns = {xmwriter::make_pattern(64, 4)};
    const Bytes b = xmwriter::write_xm(m);
    EXPECT_EQ(b.size(), xmwriter::header_bytes + 9);
    EXPECT_EQ(u16(b, xmwriter::header_bytes + 5), 64u);
    EXPECT_EQ(u16(b, xmwriter::header_bytes + 7), 0u);
}

TEST(XmLayout, InstrumentSampleHeadersAndDeltaData) {
    xmwriter::Module m;
    m.orders = {0};
    xmwriter::Instrument ins;
    ins.keymap[10] = 1;
    ins.volume_envelope.points = {{0, 64}, {8, 0}};
    ins.volume_envelope.flags = xmwriter::envelope_on;
    ins.fadeout = 0x1234;
    ins.vibrato_depth = 9;
    xmwriter::Sample a;
    a.pcm = {10, 0, 5};
    a.loop = xmwriter::LoopType::forward;
    a.loop_start = 1;
    a.loop_length = 2;
    a.finetune = -8;
    a.relative_note = 12;
    xmwriter::Sample b16;
    b16.sixteen_bit = true;
    b16.loop = xmwriter::LoopType::ping_pong;
    b16.pcm = {1000, -1000};
    b16.loop_length = 2;
    ins.samples = {a, b16};
    m.instruments = {ins, xmwriter::Instrument{}};
    const Bytes b = xmwriter::write_xm(m);

    const std::size_t ins_at = xmwriter::header_bytes;  // no patterns
    EXPECT_EQ(u32(b, ins_at), 263u);
    EXPECT_EQ(u16(b, ins_at + 27), 2u);       // samples
    EXPECT_EQ(u32(b, ins_at + 29), 40u);      // sample header size
    EXPECT_EQ(b[ins_at + 33 + 10], 1);        // keymap
    EXPECT_EQ(u16(b, ins_at + 129 + 4), 8u);  // volume point 1 x
    EXPECT_EQ(b[ins_at + 225], 2);            // volume points
    EXPECT_EQ(b[ins_at + 233], xmwriter::envelope_on);
    EXPECT_EQ(b[ins_at + 237], 9);  // vibrato depth
    EXPECT_EQ(u16(b, ins_at + 239), 0x1234u);

    const std::size_t s0 = ins_at + 263;
    EXPECT_EQ(u32(b, s0), 3u);      // length in bytes
    EXPECT_EQ(u32(b, s0 + 4), 1u);  // loop start
    EXPECT_EQ(u32(b, s0 + 8), 2u);  // loop length
    EXPECT_EQ(b[s0 + 12], 64);      // volume
    EXPECT_EQ(static_cast<std::int8_t>(b[s0 + 13]), -8);
    EXPECT_EQ(b[s0 + 14], 1);   // forward loop, 8-bit
    EXPECT_EQ(b[s0 + 16], 12);  // relative note
    const std::size_t s1 = s0 + 40;
    EXPECT_EQ(u32(b, s1), 4u);  // 2 frames of 16 bits
    EXPECT_EQ(u32(b, s1 + 8), 4u);
    EXPECT_EQ(b[s1 + 14], 0x12);  // ping-pong, 16-bit

    const std::size_t data = s1 + 40;
    const Bytes deltas8 = {10, 246, 5};
    EXPECT_EQ(Bytes(b.begin() + data, b.begin() + data + 3), deltas8);
    EXPECT_EQ(u16(b, data + 3), 1000u);
    EXPECT_EQ(u16(b, data + 5), static_cast<std::uint16_t>(-2000));
    // The sample-less instrument follows with the short 29-byte header.
    EXPECT_EQ(u32(b, data + 7), 29u);
    EXPECT_EQ(b.size(), data + 7 + 29);
}

}  // namespace
