#include "music/show_player.h"

#include <algorithm>
#include <climits>

#include "music/show_streams.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"

namespace nolv::xm::detail {

ShowPlayer& show_player() {
    static ShowPlayer instance;
    return instance;
}

void set_wave_out_device(WaveOutDevice* device) { show_player().device = device; }
WaveOutDevice* wave_out_device() { return show_player().device; }

void set_stream_callbacks(StreamOpenFn open, StreamCloseFn close, StreamReadFn read, StreamSeekFn seek,
                          StreamTellFn tell) {
    const StreamCallbacks callbacks{open, close, read, seek, tell};
    show_player().streams = stream_callbacks_complete(callbacks) ? callbacks : StreamCallbacks{};
}

bool stream_callbacks_installed() { return stream_callbacks_complete(show_player().streams); }

ModuleStream* stream_open(const char* name) { return stream_open(show_player().streams, name); }

void set_memory_module(const void* data, std::size_t size) {
    show_player().memory_module = data;
    show_player().memory_module_size = size;
}

void* memory_open(const char*) {
    const ShowPlayer& show = show_player();
    auto* s = new ResourceStream;
    s->data = static_cast<const unsigned char*>(show.memory_module);
    s->size = s->data ? static_cast<std::int32_t>(std::min<std::size_t>(show.memory_module_size, INT32_MAX)) : 0;
    return s;
}

void install_memory_stream(const void* data, std::size_t size) {
    set_memory_module(data, size);
    set_stream_callbacks(memory_open, resource_close, resource_read, resource_seek, resource_tell);
}

void install_file_stream() {
    const StreamCallbacks files = file_stream_callbacks();
    set_stream_callbacks(files.open, files.close, files.read, files.seek, files.tell);
}

XmSong* xm_load(const char* name) {
    ShowPlayer& show = show_player();
    show.loader_error.clear();
    show.loader_warning.clear();
    ModuleStream* stream = stream_open(name);
    if (stream == nullptr) {
        show.loader_error = std::string("cannot open \"") + (name ? name : "") + "\"";
        return nullptr;
    }
    XmSong* song = xm_load_stream(stream, &show.loader_error, &show.loader_warning);
    stream_close(stream);
    return song;
}

const char* xm_last_error() { return show_player().loader_error.c_str(); }

const char* xm_last_warning() { return show_player().loader_warning.c_str(); }

}  // namespace nolv::xm::detail
