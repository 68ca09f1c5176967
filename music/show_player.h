#pragma once
// The show's one music player: the stream operations installed for loading,
// the wave-output device a front end installed, the live playback and the
// loaded song. The free functions of audio_output.h, show_streams.h and
// xm_load are thin calls on this one instance (tests and the seek benchmark
// use them; the show's LiveMusic owns a playback of its own).
#include <cstddef>
#include <string>

#include "music/live_playback.h"
#include "music/stream.h"

namespace nolv::xm::detail {

class WaveOutDevice;
struct XmSong;

struct ShowPlayer {
    StreamCallbacks streams;
    // The block of memory the memory stream's open hands out.
    const void* memory_module = nullptr;
    std::size_t memory_module_size = 0;
    WaveOutDevice* device = nullptr;
    LivePlayback live;
    XmSong* song = nullptr;
    std::string loader_error;    // why the last xm_load failed
    std::string loader_warning;  // what the last xm_load mended
};

// Made on first use, lives until the process ends.
ShowPlayer& show_player();

}  // namespace nolv::xm::detail
