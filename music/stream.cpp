#include "music/stream.h"

#include <algorithm>
#include <cstring>

namespace {
StreamCallbacks installed;
}

void set_stream_callbacks(StreamOpenFn open, StreamCloseFn close, StreamReadFn read, StreamSeekFn seek,
                          StreamTellFn tell) {
    if (open && close && read && seek && tell)
        installed = StreamCallbacks{open, close, read, seek, tell};
    else
        installed = StreamCallbacks{};
}

bool stream_callbacks_installed() { return installed.open != nullptr; }

ModuleStream* stream_open(const char* name) {
    if (!stream_callbacks_installed()) return nullptr;
    auto* stream = new ModuleStream;
    stream->handle = installed.open(name);
    if (stream->handle == nullptr) {
        delete stream;
        return nullptr;
    }
    return stream;
}

void stream_close(ModuleStream* stream) {
    if (stream == nullptr) return;
    if (installed.close) installed.close(stream->handle);
    delete stream;
}

std::int32_t stream_read(void* destination, std::int32_t count, ModuleStream* stream) {
    if (stream == nullptr || !installed.read) return 0;
    return installed.read(destination, count, stream->handle);
}

void stream_seek(ModuleStream* stream, std::int32_t offset, std::uint8_t origin) {
    if (stream == nullptr || !installed.seek) return;
    installed.seek(stream->handle, offset, origin);
}

std::int32_t stream_tell(ModuleStream* stream) {
    if (stream == nullptr || !installed.tell) return 0;
    return installed.tell(stream->handle);
}

bool stream_read_exact(void* destination, std::int32_t count, ModuleStream* stream) {
    if (count <= 0) return true;
    std::memset(destination, 0, static_cast<std::size_t>(count));
    const std::int32_t got = stream_read(destination, count, stream);
    if (got == count) return true;
    if (stream) stream->short_read = true;
    return false;
}

std::uint8_t stream_read_u8(ModuleStream* stream) {
    std::uint8_t b = 0;
    stream_read_exact(&b, 1, stream);
    return b;
}

std::uint16_t stream_read_u16(ModuleStream* stream) {
    std::uint8_t b[2];
    stream_read_exact(b, 2, stream);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t stream_read_u32(ModuleStream* stream) {
    std::uint8_t b[4];
    stream_read_exact(b, 4, stream);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// --- The byte-block operations shared by the resource, memory and file sets.

void resource_close(void* stream) { delete static_cast<ResourceStream*>(stream); }

std::int32_t resource_read(void* destination, std::int32_t count, void* stream) {
    auto* s = static_cast<ResourceStream*>(stream);
    // A position before the start (a negative seek) reads nothing rather than
    // reading in front of the data.
    if (s == nullptr || count <= 0 || s->position < 0 || s->position >= s->size) return 0;
    const std::int32_t n = std::min(count, s->size - s->position);
    std::memcpy(destination, s->data + s->position, static_cast<std::size_t>(n));
    s->position += n;
    return n;
}

void resource_seek(void* stream, std::int32_t offset, std::uint8_t origin) {
    auto* s = static_cast<ResourceStream*>(stream);
    if (s == nullptr) return;
    std::int64_t position = s->position;
    if (origin == seek_start) position = offset;
    else if (origin == seek_current) position = static_cast<std::int64_t>(s->position) + offset;
    else if (origin == seek_end) position = static_cast<std::int64_t>(s->size) + offset;
    // Past the end is clamped to the end, before the start to the start.
    s->position = static_cast<std::int32_t>(std::clamp<std::int64_t>(position, 0, s->size));
}

std::int32_t resource_tell(void* stream) {
    auto* s = static_cast<ResourceStream*>(stream);
    return s ? s->position : 0;
}

// --- Memory set.

namespace {
const unsigned char* memory_data = nullptr;
std::int32_t memory_size = 0;
}

void set_memory_module(const void* data, std::size_t size) {
    memory_data = static_cast<const unsigned char*>(data);
    memory_size = static_cast<std::int32_t>(std::min<std::size_t>(size, INT32_MAX));
}

void* memory_open(const char*) {
    auto* s = new ResourceStream;
    s->data = memory_data;
    s->size = memory_data ? memory_size : 0;
    return s;
}

void install_memory_stream(const void* data, std::size_t size) {
    set_memory_module(data, size);
    set_stream_callbacks(memory_open, resource_close, resource_read, resource_seek, resource_tell);
}
