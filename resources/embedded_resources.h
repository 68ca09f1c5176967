#pragma once
// Files linked into the program at build time, found by type name and id.
#include <cstddef>
#include <optional>

struct EmbeddedResource {
    const unsigned char* data;
    std::size_t size;
};

// The bytes of the resource (type, id), or nothing when the build has none.
std::optional<EmbeddedResource> find_embedded_resource(const char* type, int id);
