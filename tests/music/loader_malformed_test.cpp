// Broken input never crashes the loader: every truncation of a small but
// complete module, and random bytes behind a valid signature.
#include "loader_modules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

xmwriter::Module small_complete_module() {
    xmwriter::Module m = basic_module(3, 4);
    m.orders = {0, 1, 2};
    m.patterns.push_back(xmwriter::make_pattern(2, 3));
    m.patterns[0].at(0, 0) = {49, 1, 0x40, 0x0F, 0x03};
    m.patterns[0].at(3, 2) = {97, 0, 0, 0, 0};
    m.patterns[1].packing = xmwriter::Packing::unpacked;
    m.patterns[1].at(1, 1) = {30, 2, 0, 0, 0};
    xmwriter::Instrument a;
    xmwriter::Sample s8;
    s8.pcm = {1, 50, -50, 100};
    s8.loop = xmwriter::LoopType::forward;
    s8.loop_length = 4;
    xmwriter::Sample s16;
    s16.sixteen_bit = true;
    s16.pcm = {1000, -1000, 30000};
    a.samples = {s8, s16};
    a.volume_envelope.points = {{0, 64}, {4, 0}};
    a.volume_envelope.flags = xmwriter::envelope_on;
    m.instruments = {a, xmwriter::Instrument{}, a};
    return m;
}

TEST(LoaderMalformed, EveryTruncationFailsCleanly) {
    const std::vector<std::uint8_t> full = xmwriter::write_xm(small_complete_module());
    ASSERT_TRUE(load_bytes(full)) << xm_last_error();
    for (std::size_t size = 0; size < full.size(); ++size) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        SongPtr song = load_bytes(cut);
        EXPECT_FALSE(song) << "cut to " << size << " of " << full.size() << " bytes";
        EXPECT_STRNE(xm_last_error(), "") << size;
        if (size >= 60) {
            EXPECT_NE(std::string(xm_last_error()).find("ends early"), std::string::npos)
                << size << ": " << xm_last_error();
        }
    }
}

TEST(LoaderMalformed, EndInsideTheLastSampleNameFails) {
    // A sample without data ends the file with its 22-byte name, which the
    // loader skips rather than reads.
    xmwriter::Module m = basic_module();
    xmwriter::Instrument ins;
    ins.samples.emplace_back();
    m.instruments = {ins};
    std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    ASSERT_TRUE(load_bytes(bytes)) << xm_last_error();
    bytes.resize(bytes.size() - 5);
    EXPECT_FALSE(load_bytes(bytes));
    EXPECT_NE(std::string(xm_last_error()).find("sample header"), std::string::npos) << xm_last_error();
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
        SongPtr song = load_bytes(bytes);
        if (!song) continue;
        // What loads stays inside its own arrays.
        for (int i = 0; i < song->song_length; ++i) ASSERT_LT(song->order_table[i], song->pattern_count);
        ASSERT_LE(song->channel_count, max_channels);
        ASSERT_LT(song->restart_position, song->song_length);
        ASSERT_GE(song->default_bpm, 32);
        for (int i = 0; i < song->instrument_count; ++i) {
            const XmInstrument& ins = song->instruments[i];
            ASSERT_LE(ins.volume_points, envelope_max_points);
            for (int j = 0; j < ins.sample_count; ++j)
                ASSERT_LE(ins.samples[j]->loop_end(), ins.samples[j]->length);
        }
    }
}

}  // namespace
