// Broken input never crashes the loader: every truncation of a small but
// complete module (refused, or kept as far as it goes), and random bytes
// behind a valid signature.
#include "loader_modules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Where the part a cut may fall in without failing the load begins: the
// instruments, or in the old layout (instrument headers first) the sample
// data at the end.
std::size_t keepable_offset(xmwriter::Module m) {
    if (m.version < 0x0104) {
        std::size_t data = 0;
        for (const auto& ins : m.instruments)
            for (const auto& smp : ins.samples) data += smp.pcm.size() * (smp.sixteen_bit ? 2 : 1);
        return xmwriter::write_xm(m).size() - data;
    }
    m.instrument_count_field = static_cast<std::uint16_t>(m.instruments.size());
    m.instruments.clear();
    return xmwriter::write_xm(m).size();
}

// Every sample is the full song's, with 0 for the frames the cut file lacks,
// or empty when its data are missing altogether; the slots the file does not
// reach are empty.
void expect_prefix_of(const XmSong& cut, const XmSong& full, std::size_t size) {
    ASSERT_EQ(cut.instrument_count, full.instrument_count) << size;
    for (int i = 0; i < full.instrument_count; ++i) {
        const XmInstrument& a = cut.instruments[i];
        const XmInstrument& b = full.instruments[i];
        ASSERT_LE(a.sample_count, b.sample_count) << size;
        for (int j = 0; j < a.sample_count; ++j) {
            const XmSample& sa = *a.samples[j];
            const XmSample& sb = *b.samples[j];
            if (sa.length == 0) continue;
            ASSERT_EQ(sa.length, sb.length) << size;
            ASSERT_EQ(sa.loop_end(), sb.loop_end()) << size;
            for (std::uint32_t f = 0; f < sa.length; ++f) {
                const std::int32_t want = sa.frame(f) == 0 ? 0 : sb.frame(f);
                ASSERT_EQ(sa.frame(f), want) << size << " sample " << j << " frame " << f;
            }
        }
        for (int j = a.sample_count; j < 16; ++j) EXPECT_EQ(a.samples[j], &empty_sample) << size;
    }
}

// A module that ends in its header or patterns fails; one that ends inside
// its instruments or sample data keeps what is there and warns.
void check_every_truncation(std::uint16_t version) {
    xmwriter::Module module = small_complete_module();
    module.version = version;
    const std::vector<std::uint8_t> full = xmwriter::write_xm(module);
    const Loaded whole = load_bytes(full);
    ASSERT_TRUE(whole) << whole.error;
    EXPECT_EQ(whole.warning, "");
    const std::size_t first_instrument = keepable_offset(module);
    for (std::size_t size = 0; size < full.size(); ++size) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        const Loaded song = load_bytes(cut);
        if (size < first_instrument) {
            EXPECT_FALSE(song) << "cut to " << size << " of " << full.size() << " bytes";
            EXPECT_NE(song.error, "") << size;
            if (size >= 60) {
                EXPECT_NE(song.error.find("ends early"), std::string::npos) << size << ": " << song.error;
            }
            continue;
        }
        ASSERT_TRUE(song) << size << ": " << song.error;
        EXPECT_NE(song.warning.find("ends early"), std::string::npos) << size << ": " << song.warning;
        expect_prefix_of(*song, *whole, size);
    }
}

TEST(LoaderMalformed, EveryTruncationFailsOrKeepsWhatIsThere) {
    for (const std::uint16_t version : {0x0104, 0x0103}) {
        SCOPED_TRACE(version);
        check_every_truncation(version);
    }
}

TEST(LoaderMalformed, EndInsideTheLastSampleDataSilencesTheMissingFrames) {
    const std::vector<std::uint8_t> full = xmwriter::write_xm(small_complete_module());
    std::vector<std::uint8_t> cut = full;
    cut.resize(full.size() - 2);  // the last 16-bit frame of the last sample
    const Loaded whole = load_bytes(full);
    const Loaded song = load_bytes(cut);
    ASSERT_TRUE(song) << song.error;
    EXPECT_NE(song.warning.find("sample data"), std::string::npos) << song.warning;
    const XmSample& last = *song->instruments[2].samples[1];
    const XmSample& last_full = *whole->instruments[2].samples[1];
    ASSERT_EQ(last.length, 3u);
    EXPECT_EQ(last.frame(0), last_full.frame(0));
    EXPECT_EQ(last.frame(1), last_full.frame(1));
    EXPECT_NE(last_full.frame(2), 0);
    EXPECT_EQ(last.frame(2), 0);
}

TEST(LoaderMalformed, EndInsideTheLastSampleNameLeavesThatSampleEmpty) {
    // A sample without data ends the file with its 22-byte name, which the
    // loader skips rather than reads.
    xmwriter::Module m = basic_module();
    xmwriter::Instrument ins;
    ins.samples.emplace_back();
    ins.samples.back().volume = 40;
    m.instruments = {ins};
    std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    const Loaded whole = load_bytes(bytes);
    ASSERT_TRUE(whole) << whole.error;
    bytes.resize(bytes.size() - 5);
    const Loaded song = load_bytes(bytes);
    ASSERT_TRUE(song) << song.error;
    EXPECT_NE(song.warning.find("sample header"), std::string::npos) << song.warning;
    EXPECT_EQ(song->instruments[0].samples[0]->volume, 0);
    EXPECT_EQ(song->instruments[0].samples[0]->length, 0u);
}

TEST(LoaderMalformed, RandomBytesNeverCrash) {
    const std::vector<std::uint8_t> valid = xmwriter::write_xm(small_complete_module());
    std::mt19937 rng(20261231);
    for (int round = 0; round < 400; ++round) {
        std::vector<std::uint8_t> bytes;
        if (round % 2 == 0) {
            // A valid module with some bytes changed at random.
            bytes = valid;
            const int changes = 1 + static_cast<int>(rng() % 8);
            for (int k = 0; k < changes; ++k)
                bytes[17 + rng() % (bytes.size() - 17)] = static_cast<std::uint8_t>(rng());
        } else {
            // A signature followed by noise.
            const std::string sig = "Extended Module: ";
            bytes.assign(sig.begin(), sig.end());
            const std::size_t n = rng() % 2000;
            for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(rng()));
        }
        const Loaded song = load_bytes(bytes);
        if (!song) continue;
        // What loads stays inside its own arrays.
        for (int i = 0; i < song->song_length; ++i) ASSERT_LT(song->order_table[i], song->pattern_count);
        ASSERT_LE(song->channel_count, max_channels);
        ASSERT_LT(song->restart_position, song->song_length);
        ASSERT_GE(song->default_bpm, 32);
        for (int i = 0; i < song->instrument_count; ++i) {
            const XmInstrument& ins = song->instruments[i];
            ASSERT_LE(ins.volume_points, envelope_max_points);
            for (int j = 0; j < ins.sample_count; ++j) ASSERT_LE(ins.samples[j]->loop_end(), ins.samples[j]->length);
        }
    }
}

}  // namespace
