#pragma once
// The module stream: the loader reads the song through five stream
// operations (open, close, read, seek, tell) and never touches where the
// bytes live. Three sets of operations exist: the song linked into the
// program (resource type "XM", id 101), a block of memory, and a file.
// Each open stream carries the operations it was opened with.
#include <cstddef>
#include <cstdint>
#include <string>

namespace nolv::xm::detail {

using StreamOpenFn = void* (*)(const char* name);
using StreamCloseFn = void (*)(void* handle);
using StreamReadFn = std::int32_t (*)(void* destination, std::int32_t count, void* handle);
using StreamSeekFn = void (*)(void* handle, std::int32_t offset, std::uint8_t origin);
using StreamTellFn = std::int32_t (*)(void* handle);

// Seek origins.
constexpr std::uint8_t seek_start = 0;
constexpr std::uint8_t seek_current = 1;
constexpr std::uint8_t seek_end = 2;

struct StreamCallbacks {
    StreamOpenFn open = nullptr;
    StreamCloseFn close = nullptr;
    StreamReadFn read = nullptr;
    StreamSeekFn seek = nullptr;
    StreamTellFn tell = nullptr;
};

// True when all five operations are there.
bool stream_callbacks_complete(const StreamCallbacks& callbacks);

// The loader's view of one open stream.
struct ModuleStream {
    StreamCallbacks operations;
    void* handle = nullptr;
    // Set when a checked read (stream_read_exact and the readers below) found
    // fewer bytes than it asked for; the missing bytes were read as zeros.
    bool short_read = false;
};

// None when an operation is missing or the open fails.
ModuleStream* stream_open(const StreamCallbacks& callbacks, const char* name);
void stream_close(ModuleStream* stream);
std::int32_t stream_read(void* destination, std::int32_t count, ModuleStream* stream);  // 0 on none
void stream_seek(ModuleStream* stream, std::int32_t offset, std::uint8_t origin);       // nothing on none
std::int32_t stream_tell(ModuleStream* stream);                                         // 0 on none

// Checked reads: the destination is zeroed first, so bytes past the end read
// as 0, and a shortfall sets stream->short_read. False on a shortfall.
bool stream_read_exact(void* destination, std::int32_t count, ModuleStream* stream);
std::uint8_t stream_read_u8(ModuleStream* stream);
std::uint16_t stream_read_u16(ModuleStream* stream);  // little-endian
std::uint32_t stream_read_u32(ModuleStream* stream);  // little-endian

// One open view of a block of bytes: the record behind the resource and
// memory streams.
struct ResourceStream {
    std::int32_t size = 0;
    std::int32_t position = 0;  // 0 <= position <= size after every seek
    const unsigned char* data = nullptr;
};

// The song linked into the program: resource (type_name, 101). A missing
// resource still opens, as an empty stream. Defined in stream_resource.cpp,
// which needs nolv_resources at link time.
void* resource_open(const char* type_name);
void resource_close(void* stream);
std::int32_t resource_read(void* destination, std::int32_t count, void* stream);
void resource_seek(void* stream, std::int32_t offset, std::uint8_t origin);
std::int32_t resource_tell(void* stream);
// The five as a set: stream_open(resource_stream_callbacks(), "XM").
StreamCallbacks resource_stream_callbacks();

// A block of memory owned by the caller, which must outlive the stream: a
// stream already open on it, with the resource operations (its open is not
// used).
ModuleStream* memory_stream_open(const void* data, std::size_t size);

// The largest module file read: far above any real module (the largest
// known are tens of MiB), far below what would exhaust memory.
constexpr std::int64_t module_file_limit = std::int64_t{256} << 20;

// A file: the open opens the regular file named by name, which the stream
// then reads where the loader asks (a file that says it is empty is read
// whole at the open); none when it cannot be read, is not a regular file (a
// folder, a device, a pipe: refused before a byte is read) or is larger
// than module_file_limit (refused by its size, unread). The checked open
// says why in *reason (when given), without the path. The stream is also a
// ResourceStream, whose size is the file's.
void* file_open_checked(const char* path, std::string* reason);
void* file_open(const char* path);
void file_close(void* stream);
StreamCallbacks file_stream_callbacks();

}  // namespace nolv::xm::detail
