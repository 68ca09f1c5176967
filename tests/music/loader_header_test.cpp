// Header values: what is stored, what is mended and what is refused.
#include "loader_modules.h"
#include "music/stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LoaderHeader, StoresTheHeaderFields) {
    xmwriter::Module m = basic_module(20, 4);
    m.orders = {0, 0, 0};
    m.restart_position = 2;
    m.flags = 1;
    m.default_tempo = 3;
    m.default_bpm = 64;
    m.header_size_field = 300;  // 24 bytes of padding before the first pattern
    m.patterns[0].at(3, 19) = {48, 0, 0, 0, 0};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->song_length, 3);
    EXPECT_EQ(song->restart_position, 2);
    EXPECT_EQ(song->channel_count, 20);
    EXPECT_EQ(song->flags, linear_frequencies);
    EXPECT_EQ(song->default_tempo, 3);
    EXPECT_EQ(song->default_bpm, 64);
    EXPECT_EQ(song->initial_global_volume, 64);
    EXPECT_EQ(cell_at(*song, 0, 3, 19).note, 48);
    EXPECT_EQ(song.error, "");
}

struct MendCase {
    const char* name;
    std::uint16_t restart, tempo, bpm;
    std::int16_t want_restart, want_tempo, want_bpm;
};

TEST(LoaderHeader, MendsValuesThePlayerCannotUse) {
    const MendCase cases[] = {
        {"restart at the length", 2, 6, 125, 0, 6, 125},
        {"restart beyond", 200, 6, 125, 0, 6, 125},
        {"restart last", 1, 6, 125, 1, 6, 125},
        {"bpm 0", 0, 6, 0, 0, 6, 32},
        {"bpm 31", 0, 6, 31, 0, 6, 32},
        {"bpm 32", 0, 6, 32, 0, 6, 32},
        {"tempo 0", 0, 0, 125, 0, 6, 125},
    };
    for (const MendCase& c : cases) {
        xmwriter::Module m = basic_module();
        m.orders = {0, 0};
        m.restart_position = c.restart;
        m.default_tempo = c.tempo;
        m.default_bpm = c.bpm;
        const Loaded song = load_module(m);
        ASSERT_TRUE(song) << c.name << ": " << song.error;
        EXPECT_EQ(song->restart_position, c.want_restart) << c.name;
        EXPECT_EQ(song->default_tempo, c.want_tempo) << c.name;
        EXPECT_EQ(song->default_bpm, c.want_bpm) << c.name;
    }
}

TEST(LoaderHeader, SongLengthAbove256PlaysTheWholeTable) {
    xmwriter::Module m = basic_module();
    m.orders.assign(256, 0);
    m.orders[255] = 3;
    m.song_length_field = 300;
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(song->song_length, 256);
    EXPECT_EQ(song->used_patterns, 4);
}

struct RefuseCase {
    const char* name;
    void (*spoil)(xmwriter::Module&);
    const char* reason_part;
};

TEST(LoaderHeader, RefusesModulesItCannotPlay) {
    const RefuseCase cases[] = {
        {"33 channels", [](xmwriter::Module& m) { m.channel_count = 33; }, "33 channels"},
        {"65535 channels", [](xmwriter::Module& m) { m.channel_count = 65535; }, "65535 channels"},
        {"song length 0", [](xmwriter::Module& m) { m.song_length_field = 0; }, "song length is 0"},
        {"129 instruments", [](xmwriter::Module& m) { m.instrument_count_field = 129; }, "129 instruments"},
    };
    for (const RefuseCase& c : cases) {
        xmwriter::Module m = basic_module();
        c.spoil(m);
        const Loaded song = load_module(m);
        EXPECT_FALSE(song) << c.name;
        EXPECT_NE(song.error.find(c.reason_part), std::string::npos) << c.name << ": " << song.error;
    }
}

TEST(LoaderHeader, ThirtyTwoChannelsLoad) {
    xmwriter::Module m = basic_module(32, 2);
    m.patterns[0].at(1, 31) = {96, 0, 0, 0, 0};
    const Loaded song = load_module(m);
    ASSERT_TRUE(song) << song.error;
    EXPECT_EQ(cell_at(*song, 0, 1, 31).note, 96);
}

TEST(LoaderHeader, WrongSignatureFails) {
    std::vector<std::uint8_t> bytes = xmwriter::write_xm(basic_module());
    bytes[9] = 'm';
    const Loaded song = load_bytes(bytes);
    EXPECT_FALSE(song);
    EXPECT_NE(song.error.find("signature"), std::string::npos);
}

TEST(LoaderHeader, UnopenedStreamFails) {
    const StreamCallbacks none{};
    std::string error;
    EXPECT_EQ(xm_load_stream(stream_open(none, "song"), &error), nullptr);
    EXPECT_EQ(error, "no module stream");
}

TEST(LoaderHeader, FreeOfNoneIsFalse) { EXPECT_FALSE(xm_free(nullptr)); }

TEST(LoaderHeader, LoadsFromMemoryAndClearsAStaleError) {
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(basic_module(20, 4));
    std::string error = "stale";
    XmSong* song = xm_load_memory(bytes.data(), bytes.size(), &error);
    ASSERT_NE(song, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(song->channel_count, 20);
    EXPECT_TRUE(xm_free(song));
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 40);
    EXPECT_EQ(xm_load_memory(cut.data(), cut.size(), &error), nullptr);
    EXPECT_NE(error, "");
}

}  // namespace
