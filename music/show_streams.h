#pragma once
// The show's installed stream operations (one set, process-wide) and the
// load through them.
#include <cstddef>

#include "music/stream.h"

namespace nolv::xm::detail {

// Installs all five operations, or clears all five when any is missing.
void set_stream_callbacks(StreamOpenFn open, StreamCloseFn close, StreamReadFn read, StreamSeekFn seek,
                          StreamTellFn tell);
bool stream_callbacks_installed();
// A stream opened with the installed operations; none when none are
// installed or the open fails.
ModuleStream* stream_open(const char* name);

// The song linked into the program (needs nolv_resources at link time).
void install_resource_stream();
// A block of memory owned by the caller, which must outlive every stream
// opened on it; the open ignores its name.
void set_memory_module(const void* data, std::size_t size);
void* memory_open(const char* name);
void install_memory_stream(const void* data, std::size_t size);
// Files: the open's name is the path.
void install_file_stream();

}  // namespace nolv::xm::detail
