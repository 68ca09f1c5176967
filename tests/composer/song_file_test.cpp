// The song file the build embeds.
#include <gtest/gtest.h>

#include <string>

#include "composer/built_song.h"
#include "resources/embedded_resources.h"
#include "tools/composer/compose_song.h"

namespace {

const std::vector<std::uint8_t>& built_song() { return built_song_bytes(); }

int u16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

TEST(SongFile, HasTheShowsShape) {
    const std::vector<std::uint8_t>& b = built_song();
    ASSERT_GT(b.size(), 336u) << "the build did not make resources/song.xm";
    EXPECT_EQ(std::string(b.begin(), b.begin() + 17), "Extended Module: ");
    struct Field {
        const char* name;
        std::size_t offset;
        int value;
    };
    for (const Field f :
         {Field{"song length", 64, 37}, Field{"restart", 66, 0}, Field{"channels", 68, 20}, Field{"patterns", 70, 42},
          Field{"instruments", 72, 11}, Field{"linear table", 74, 1}, Field{"speed", 76, 3}, Field{"bpm", 78, 64}})
        EXPECT_EQ(u16(b, f.offset), f.value) << f.name;
    for (int i = 0; i < 37; ++i) EXPECT_LT(b[80 + static_cast<std::size_t>(i)], 42) << "order " << i;
}

TEST(SongFile, IsTheSameBytesOnEveryBuild) {
    const std::vector<std::uint8_t>& b = built_song();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b, xmwriter::write_xm(composer::compose_song()));
}

TEST(SongFile, IsLinkedIntoTheProgramAsXm101) {
    const auto linked = find_embedded_resource("XM", 101);
    ASSERT_TRUE(linked.has_value());
    const std::vector<std::uint8_t> bytes(linked->data, linked->data + linked->size);
    EXPECT_EQ(bytes, built_song());
}

}  // namespace
