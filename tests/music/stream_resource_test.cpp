// The resource and file stream sets.
#include "music/stream.h"
#include "resources/embedded_resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace nolv::xm::detail;

namespace {

TEST(ResourceStreamTest, MissingResourceOpensAsAnEmptyStream) {
    void* s = resource_open("NO-SUCH-TYPE");
    ASSERT_NE(s, nullptr);
    std::uint8_t out[4] = {7, 7, 7, 7};
    EXPECT_EQ(resource_read(out, 4, s), 0);
    EXPECT_EQ(out[0], 7);
    resource_seek(s, 10, seek_end);
    EXPECT_EQ(resource_tell(s), 0);
    resource_close(s);
}

TEST(ResourceStreamTest, LinkedSongIsReadWhole) {
    auto found = find_embedded_resource("XM", 101);
    if (!found) GTEST_SKIP() << "no song linked into this build";
    ModuleStream* s = stream_open(resource_stream_callbacks(), "XM");
    ASSERT_NE(s, nullptr);
    stream_seek(s, 0, seek_end);
    EXPECT_EQ(stream_tell(s), static_cast<std::int32_t>(found->size));
    stream_seek(s, 0, seek_start);
    char signature[17];
    EXPECT_EQ(stream_read(signature, 17, s), 17);
    EXPECT_EQ(std::string(signature, 17), "Extended Module: ");
    stream_close(s);
}

TEST(FileStreamTest, ReadsTheFileAndFailsOnAMissingOne) {
    const std::string path = ::testing::TempDir() + "stream_file_test.bin";
    const std::vector<std::uint8_t> bytes = {9, 8, 7, 6, 5};
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    const StreamCallbacks files = file_stream_callbacks();
    EXPECT_EQ(stream_open(files, (path + ".missing").c_str()), nullptr);
    ModuleStream* s = stream_open(files, path.c_str());
    ASSERT_NE(s, nullptr);
    std::uint8_t out[8] = {};
    EXPECT_EQ(stream_read(out, 8, s), 5);
    EXPECT_EQ(out[0], 9);
    EXPECT_EQ(out[4], 5);
    stream_close(s);
    std::remove(path.c_str());
}

}  // namespace
