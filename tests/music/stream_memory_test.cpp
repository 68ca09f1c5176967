// The byte-block stream operations (shared by the resource, memory and file
// sets) and the stream layer the loader reads through.
#include "music/stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace nolv::xm::detail;

namespace {

const std::array<std::uint8_t, 10> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class MemoryStreamTest : public ::testing::Test {
protected:
    static ModuleStream* open_bytes() { return memory_stream_open(bytes.data(), bytes.size()); }
};

TEST_F(MemoryStreamTest, ReadPastTheEndReturnsTheRemainderThenNothing) {
    ModuleStream* s = open_bytes();
    ASSERT_NE(s, nullptr);
    stream_seek(s, 7, seek_start);
    std::array<std::uint8_t, 8> out{};
    out.fill(0xEE);
    EXPECT_EQ(stream_read(out.data(), 8, s), 3);
    EXPECT_EQ(out[0], 8);
    EXPECT_EQ(out[2], 10);
    EXPECT_EQ(out[3], 0xEE);  // untouched
    EXPECT_EQ(stream_read(out.data(), 8, s), 0);
    EXPECT_EQ(stream_tell(s), 10);
    stream_close(s);
}

struct SeekCase {
    std::int32_t start;
    std::int32_t offset;
    std::uint8_t origin;
    std::int32_t expected;
};

TEST_F(MemoryStreamTest, SeekMovesAndClampsThePosition) {
    const SeekCase cases[] = {
        {0, 4, seek_start, 4},
        {4, 3, seek_current, 7},
        {4, -2, seek_current, 2},
        {0, 0, seek_end, 10},
        {0, 10, seek_end, 10},
        {0, -3, seek_end, 7},
        {5, 99, seek_start, 10},
        {5, 2, 3, 5},
        {5, 2, 255, 5},
        // Before the start is held at the start so no read goes in front of the data.
        {5, -20, seek_current, 0},
        {5, -1, seek_start, 0},
    };
    for (const SeekCase& c : cases) {
        ModuleStream* s = open_bytes();
        stream_seek(s, c.start, seek_start);
        stream_seek(s, c.offset, c.origin);
        EXPECT_EQ(stream_tell(s), c.expected)
            << "start " << c.start << " offset " << c.offset << " origin " << int(c.origin);
        stream_close(s);
    }
}

TEST_F(MemoryStreamTest, CheckedReadersZeroFillAndFlagAShortfall) {
    ModuleStream* s = open_bytes();
    stream_seek(s, 8, seek_start);
    EXPECT_EQ(stream_read_u16(s), 0x0A09);
    EXPECT_FALSE(s->short_read);
    stream_seek(s, 8, seek_start);
    EXPECT_EQ(stream_read_u32(s), 0x00000A09u);
    EXPECT_TRUE(s->short_read);
    EXPECT_EQ(stream_read_u8(s), 0);
    stream_close(s);
}

TEST_F(MemoryStreamTest, ReadersAreLittleEndian) {
    ModuleStream* s = open_bytes();
    EXPECT_EQ(stream_read_u8(s), 1);
    EXPECT_EQ(stream_read_u16(s), 0x0302);
    EXPECT_EQ(stream_read_u32(s), 0x07060504u);
    EXPECT_FALSE(s->short_read);
    stream_close(s);
}

TEST(StreamLayerTest, NoneStreamDoesNothing) {
    std::uint8_t out = 0x55;
    EXPECT_EQ(stream_read(&out, 1, nullptr), 0);
    EXPECT_EQ(out, 0x55);
    stream_seek(nullptr, 5, seek_start);
    EXPECT_EQ(stream_tell(nullptr), 0);
    stream_close(nullptr);
}

void* empty_open(const char*) { return new ResourceStream; }

TEST(StreamLayerTest, AMissingOperationOpensNothing) {
    const StreamCallbacks all{empty_open, resource_close, resource_read, resource_seek, resource_tell};
    EXPECT_TRUE(stream_callbacks_complete(all));
    ModuleStream* s = stream_open(all, "song");
    EXPECT_NE(s, nullptr);
    stream_close(s);
    StreamCallbacks no_tell = all, no_open = all;
    no_tell.tell = nullptr;
    no_open.open = nullptr;
    for (const StreamCallbacks& missing : {no_tell, no_open, StreamCallbacks{}}) {
        EXPECT_FALSE(stream_callbacks_complete(missing));
        EXPECT_EQ(stream_open(missing, "song"), nullptr);
    }
}

void* failing_open(const char*) { return nullptr; }

TEST(StreamLayerTest, FailedOpenGivesNone) {
    const StreamCallbacks failing{failing_open, resource_close, resource_read, resource_seek, resource_tell};
    EXPECT_EQ(stream_open(failing, "song"), nullptr);
}

}  // namespace
