// The resource-backed stream set: the song linked into the program. Kept in
// a file of its own so that only programs that read the linked song need
// nolv_resources.
#include "music/stream.h"
#include "resources/embedded_resources.h"

#include <algorithm>
#include <cstdint>

namespace nolv::xm::detail {

namespace {
constexpr int module_resource_id = 101;
}

void* resource_open(const char* type_name) {
    // Always a new stream; a missing resource gives an empty one, and the
    // loader then fails on the module signature.
    auto* s = new ResourceStream;
    if (auto found = find_embedded_resource(type_name, module_resource_id)) {
        s->data = found->data;
        s->size = static_cast<std::int32_t>(std::min<std::size_t>(found->size, INT32_MAX));
    }
    return s;
}

StreamCallbacks resource_stream_callbacks() {
    return {resource_open, resource_close, resource_read, resource_seek, resource_tell};
}

}  // namespace nolv::xm::detail
