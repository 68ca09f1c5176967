// Instrument headers: envelopes, auto-vibrato, fadeout, sample slots.
#include "loader_modules.h"
#include "music/channel.h"

#include <gtest/gtest.h>

#include <string>

using namespace nolv::xm::detail;

namespace {

xmwriter::Sample short_sample(std::int16_t first) {
    xmwriter::Sample s;
    s.pcm = {first, 2, 3, 4};
    return s;
}

TEST(LoaderInstruments, ReadsEnvelopesVibratoAndFadeout) {
    xmwriter::Module m = module_with_samples({short_sample(1)});
    xmwriter::Instrument& ins = m.instruments[0];
    ins.keymap[0] = 0;
    ins.keymap[95] = 0;
    ins.volume_envelope = {
        {{0, 64}, {10, 32}, {20, 0}}, 1, 0, 2, xmwriter::envelope_on | xmwriter::envelope_sustain, {}};
    ins.panning_envelope = {{{0, 32}, {5, 60}}, 0, 0, 1, xmwriter::envelope_on | xmwriter::envelope_loop, {}};
    ins.vibrato_type = 2;
    ins.vibrato_sweep = 10;
    ins.vibrato_depth = 4;
    ins.vibrato_rate = 20;
    ins.fadeout = 0x9000;  // doubled in 16 bits: 0x2000
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    const XmInstrument& got = song->instruments[0];
    EXPECT_EQ(got.volume_points, 3);
    EXPECT_EQ(got.volume_envelope[1].x, 10);
    EXPECT_EQ(got.volume_envelope[1].y, 32);
    EXPECT_EQ(got.volume_sustain, 1);
    EXPECT_EQ(got.volume_loop_end, 2);
    EXPECT_EQ(got.volume_type, envelope_on | envelope_sustain);
    EXPECT_EQ(got.panning_points, 2);
    EXPECT_EQ(got.panning_envelope[1].y, 60);
    EXPECT_EQ(got.panning_type, envelope_on | envelope_loop);
    EXPECT_EQ(got.vibrato_type, 2);
    EXPECT_EQ(got.vibrato_sweep, 10);
    EXPECT_EQ(got.vibrato_depth, 4);
    EXPECT_EQ(got.vibrato_rate, 20);
    EXPECT_EQ(got.fadeout, 0x2000);
}

TEST(LoaderInstruments, EnvelopesWithFewPointsAreOffAndCountsAndValuesStayInRange) {
    xmwriter::Module m = module_with_samples({short_sample(1)});
    xmwriter::Instrument& ins = m.instruments[0];
    ins.volume_envelope.points = {{0, 64}};
    ins.volume_envelope.flags = xmwriter::envelope_on;
    ins.panning_envelope.points = {{0, 1}, {1, 59072}};
    ins.panning_envelope.point_count_field = 200;
    ins.panning_envelope.sustain = 40;
    ins.panning_envelope.loop_end = 12;
    ins.panning_envelope.flags = xmwriter::envelope_on;
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    const XmInstrument& got = song->instruments[0];
    EXPECT_EQ(got.volume_type, 0);
    EXPECT_EQ(got.panning_points, envelope_max_points);
    EXPECT_EQ(got.panning_sustain, envelope_max_points - 1);
    EXPECT_EQ(got.panning_loop_end, envelope_max_points - 1);
    EXPECT_EQ(got.panning_type, envelope_on);
    EXPECT_EQ(got.panning_envelope[1].y, 64);  // values run 0..64
}

TEST(LoaderInstruments, SampleSlotsAndKeymap) {
    xmwriter::Module m = module_with_samples({short_sample(1), short_sample(5), short_sample(9)});
    m.instruments[0].keymap[48] = 2;
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    const XmInstrument& got = song->instruments[0];
    EXPECT_EQ(got.sample_count, 3);
    EXPECT_EQ(got.keymap[48], 2);
    EXPECT_EQ(got.samples[1]->frame(0), 5 * 256);
    EXPECT_EQ(got.samples[2]->frame(0), 9 * 256);
    for (int j = 3; j < max_instrument_samples; ++j) EXPECT_EQ(got.samples[j], &empty_sample) << j;
}

TEST(LoaderInstruments, ZeroSampleInstrumentsAreEmptyAndSkipTheirHeader) {
    xmwriter::Module m = basic_module();
    xmwriter::Instrument none;
    none.header_size_field = 263;  // some trackers write the full header even without samples
    m.instruments.push_back(none);
    m.instruments.push_back(xmwriter::Instrument{});  // the short 29-byte header
    xmwriter::Instrument last;
    last.samples = {short_sample(7)};
    m.instruments.push_back(last);
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    ASSERT_EQ(song->instrument_count, 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(song->instruments[i].sample_count, 0);
        for (const XmSample* slot : song->instruments[i].samples) EXPECT_EQ(slot, &empty_sample);
    }
    EXPECT_EQ(song->instruments[2].samples[0]->frame(0), 7 * 256);
}

// More than the tracker's 16 samples load, as many as the keymap can
// address; beyond that the instrument is refused.
TEST(LoaderInstruments, SamplesBeyondTheKeymapAreRefused) {
    xmwriter::Module m = basic_module();
    m.instruments.push_back(xmwriter::Instrument{});
    xmwriter::Instrument crowded;
    for (int j = 0; j < 257; ++j) crowded.samples.push_back(short_sample(static_cast<std::int16_t>(j)));
    m.instruments.push_back(crowded);
    const Loaded song = load_module(m);
    EXPECT_FALSE(song);
    EXPECT_NE(song.error.find("instrument 2 has 257 samples"), std::string::npos) << song.error;
}

TEST(LoaderInstruments, MoreSamplesThanTheTrackersSixteenLoad) {
    xmwriter::Instrument many;
    for (int j = 0; j < 24; ++j) many.samples.push_back(short_sample(static_cast<std::int16_t>(j)));
    for (int k = 0; k < 96; ++k) many.keymap[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k / 4);
    xmwriter::Module m = basic_module();
    m.instruments.push_back(many);
    m.instruments.push_back(xmwriter::Instrument{});
    m.instruments.back().samples.push_back(short_sample(99));
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    ASSERT_EQ(song->instruments[0].sample_count, 24);
    EXPECT_EQ(song->instruments[0].samples[23]->frame(0), 23 * 256);
    EXPECT_EQ(song->instruments[0].samples[24], &empty_sample);
    EXPECT_EQ(song->instruments[1].samples[0]->frame(0), 99 * 256) << "read from where the 24 samples end";
    // A note whose keymap slot is above 15 plays that slot.
    ChannelState channel{};
    channel.instrument_index = 0;
    channel.note_index = 93;  // slot 23
    EXPECT_EQ(select_instrument(*song, channel).sample, song->instruments[0].samples[23]);
}

TEST(LoaderInstruments, SixteenSamplesLoad) {
    xmwriter::Instrument full;
    for (int j = 0; j < 16; ++j) full.samples.push_back(short_sample(static_cast<std::int16_t>(j)));
    xmwriter::Module m = basic_module();
    m.instruments.push_back(full);
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->instruments[0].samples[15]->frame(0), 15 * 256);
}

}  // namespace
