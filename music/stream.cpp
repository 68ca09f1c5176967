#include "music/stream.h"

#include <algorithm>
#include <cstring>

namespace nolv::xm::detail {

bool stream_callbacks_complete(const StreamCallbacks& c) { return c.open && c.close && c.read && c.seek && c.tell; }

ModuleStream* stream_open(const StreamCallbacks& callbacks, const char* name) {
    if (!stream_callbacks_complete(callbacks)) return nullptr;
    void* handle = callbacks.open(name);
    if (handle == nullptr) return nullptr;
    return new ModuleStream{callbacks, handle};
}

void stream_close(ModuleStream* stream) {
    if (stream == nullptr) return;
    if (stream->operations.close) stream->operations.close(stream->handle);
    delete stream;
}

std::int32_t stream_read(void* destination, std::int32_t count, ModuleStream* stream) {
    if (stream == nullptr || !stream->operations.read) return 0;
    return stream->operations.read(destination, count, stream->handle);
}

void stream_seek(ModuleStream* stream, std::int32_t offset, std::uint8_t origin) {
    if (stream == nullptr || !stream->operations.seek) return;
    stream->operations.seek(stream->handle, offset, origin);
}

std::int32_t stream_tell(ModuleStream* stream) {
    if (stream == nullptr || !stream->operations.tell) return 0;
    return stream->operations.tell(stream->handle);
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
    if (origin == seek_start)
        position = offset;
    else if (origin == seek_current)
        position = static_cast<std::int64_t>(s->position) + offset;
    else if (origin == seek_end)
        position = static_cast<std::int64_t>(s->size) + offset;
    // Past the end is clamped to the end, before the start to the start.
    s->position = static_cast<std::int32_t>(std::clamp<std::int64_t>(position, 0, s->size));
}

std::int32_t resource_tell(void* stream) {
    auto* s = static_cast<ResourceStream*>(stream);
    return s ? s->position : 0;
}

// --- Memory set.

ModuleStream* memory_stream_open(const void* data, std::size_t size) {
    auto* s = new ResourceStream;
    s->data = static_cast<const unsigned char*>(data);
    s->size = data ? static_cast<std::int32_t>(std::min<std::size_t>(size, INT32_MAX)) : 0;
    // The open is never called: the stream is open already.
    return new ModuleStream{StreamCallbacks{nullptr, resource_close, resource_read, resource_seek, resource_tell}, s};
}

}  // namespace nolv::xm::detail
