// File layouts the loader opens besides the usual one: the older versions
// 0x0102 and 0x0103, headers of other stated sizes, and 4-bit ADPCM sample
// data. Each must load into exactly the song the usual layout gives.
#include "loader_modules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

void expect_same_song(const XmSong& got, const XmSong& want) {
    ASSERT_EQ(got.song_length, want.song_length);
    ASSERT_EQ(got.pattern_count, want.pattern_count);
    ASSERT_EQ(got.instrument_count, want.instrument_count);
    EXPECT_EQ(std::memcmp(got.order_table, want.order_table, sizeof got.order_table), 0);
    for (int p = 0; p < want.pattern_count; ++p) {
        ASSERT_EQ(got.patterns[p].rows, want.patterns[p].rows) << "pattern " << p;
        ASSERT_EQ(got.patterns[p].cells == nullptr, want.patterns[p].cells == nullptr) << "pattern " << p;
        if (want.patterns[p].cells) {
            EXPECT_EQ(std::memcmp(got.patterns[p].cells, want.patterns[p].cells,
                                  sizeof(XmCell) * want.patterns[p].rows * want.channel_count),
                      0)
                << "pattern " << p;
        }
    }
    for (int i = 0; i < want.instrument_count; ++i) {
        const XmInstrument& a = got.instruments[i];
        const XmInstrument& b = want.instruments[i];
        ASSERT_EQ(a.sample_count, b.sample_count) << "instrument " << i;
        EXPECT_EQ(std::memcmp(a.keymap, b.keymap, sizeof a.keymap), 0) << "instrument " << i;
        EXPECT_EQ(a.volume_points, b.volume_points) << "instrument " << i;
        EXPECT_EQ(a.fadeout, b.fadeout) << "instrument " << i;
        for (int j = 0; j < b.sample_count; ++j) {
            const XmSample& sa = *a.samples[j];
            const XmSample& sb = *b.samples[j];
            ASSERT_EQ(sa.length, sb.length) << i << "/" << j;
            EXPECT_EQ(sa.loop_start, sb.loop_start) << i << "/" << j;
            EXPECT_EQ(sa.loop_length, sb.loop_length) << i << "/" << j;
            EXPECT_EQ(sa.relative_note, sb.relative_note) << i << "/" << j;
            ASSERT_EQ(sa.bits, sb.bits) << i << "/" << j;
            const std::uint32_t entries = sa.length == 0 ? 0 : sa.length + 8;
            for (std::uint32_t f = 0; f < entries; ++f) ASSERT_EQ(sa.frame(f), sb.frame(f)) << i << "/" << j;
        }
    }
}

struct LayoutCase {
    const char* name;
    std::function<void(xmwriter::Module&)> change;
};

TEST(LoaderLayout, OtherLayoutsLoadTheSameSong) {
    const LayoutCase cases[] = {
        {"version 0x0103: instruments before patterns, sample data last", [](auto& m) { m.version = 0x0103; }},
        {"version 0x0102: also one byte of rows in pattern headers", [](auto& m) { m.version = 0x0102; }},
        {"a longer module header", [](auto& m) { m.header_size_field = 300; }},
        {"longer pattern headers",
         [](auto& m) {
             for (auto& p : m.patterns) p.header_size_field = 13;
         }},
        {"longer instrument headers",
         [](auto& m) {
             for (auto& ins : m.instruments) ins.header_size_field = ins.samples.empty() ? 40 : 300;
         }},
        {"a stated sample header size other than 40",
         [](auto& m) {
             for (auto& ins : m.instruments) ins.sample_header_size_field = 44;
         }},
        {"version 0x0102 with longer headers",
         [](auto& m) {
             m.version = 0x0102;
             for (auto& p : m.patterns) p.header_size_field = 12;
             for (auto& ins : m.instruments) ins.header_size_field = ins.samples.empty() ? 40 : 280;
         }},
    };
    const Loaded want = load_module(small_complete_module());
    ASSERT_TRUE(want) << want.error;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        xmwriter::Module m = small_complete_module();
        c.change(m);
        const Loaded got = load_module(m);
        ASSERT_TRUE(got) << got.error;
        EXPECT_EQ(got.warning, "");
        expect_same_song(*got, *want);
    }
}

TEST(LoaderLayout, AdpcmSamplesDecodeFromTheirStepTable) {
    // Every change is one of the writer's steps, so the encoding is exact;
    // an odd count of frames leaves half of the last byte unused.
    xmwriter::Sample s;
    s.pcm = {1, 3, 7, 15, 31, 63, 127, 63, 31, 15, 7, 3, 1, 0, -128};
    s.adpcm = true;
    s.loop = xmwriter::LoopType::forward;
    s.loop_start = 2;
    s.loop_length = 13;
    xmwriter::Module m = module_with_samples({s});
    xmwriter::Sample after;  // must be read from where the ADPCM data end
    after.pcm = {5, 6};
    m.instruments.push_back(m.instruments[0]);
    m.instruments[1].samples = {after};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    const XmSample& got = *song->instruments[0].samples[0];
    ASSERT_EQ(got.length, s.pcm.size());
    EXPECT_EQ(got.loop_start, 2u);
    EXPECT_EQ(got.loop_length, 13u);
    for (std::size_t i = 0; i < s.pcm.size(); ++i) EXPECT_EQ(got.frame(i), s.pcm[i] * 256) << "frame " << i;
    EXPECT_EQ(got.frame(15), got.frame(2));  // the guard after the loop end
    const XmSample& next = *song->instruments[1].samples[0];
    ASSERT_EQ(next.length, 2u);
    EXPECT_EQ(next.frame(0), 5 * 256);
    EXPECT_EQ(next.frame(1), 6 * 256);
}

}  // namespace
