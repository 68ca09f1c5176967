#pragma once
// The show's one music player: the stream operations installed for loading,
// the wave-output device a front end installed, the live playback and the
// loaded song. The show's free functions (music_control.h, audio_output.h,
// show_streams.h, xm_load) are thin calls on this one instance, so the show,
// the capture tool and the overlay all read the same playback.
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
    std::string load_error;      // why the last music_load failed
    std::string loader_error;    // why the last xm_load failed
    std::string loader_warning;  // what the last xm_load mended
};

// Made on first use, lives until the process ends.
ShowPlayer& show_player();

}  // namespace nolv::xm::detail
