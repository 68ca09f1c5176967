#include "music/music_control.h"

#include "music/audio_output.h"
#include "music/stream.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"

namespace {
XmSong* loaded_song = nullptr;
std::string load_error;

bool stop_playback(XmSong* song) { return xm_stop(song); }

std::int64_t frames_of_ms(std::int32_t ms) { return std::int64_t(ms) * music_output_rate / 1000; }
}  // namespace

bool music_load() {
    load_error.clear();
    install_resource_stream();
    set_song_stop_hook(stop_playback);
    if (!audio_open(music_output_rate)) {
        WaveOutDevice* device = wave_out_device();
        const std::string why = device ? device->error() : std::string("no sound output is available");
        load_error = "cannot open the sound device for 44100 Hz 16-bit stereo" + (why.empty() ? "" : ": " + why);
        return false;
    }
    XmSong* song = xm_load("XM");
    if (song == nullptr) {
        load_error = std::string("cannot load the song built into the program: ") + xm_last_error();
        return false;
    }
    loaded_song = song;
    return true;
}

const std::string& music_load_error() { return load_error; }

bool music_play() { return xm_play(loaded_song); }

bool music_play_from(std::int32_t ahead_ms) { return xm_play_from(loaded_song, frames_of_ms(ahead_ms)); }

void music_seek(std::int32_t ahead_ms) {
    if (loaded_song != nullptr) xm_seek(frames_of_ms(ahead_ms));
}

void music_shutdown() {
    if (loaded_song != nullptr) {
        xm_stop(loaded_song);
        xm_free(loaded_song);
        loaded_song = nullptr;
    }
    audio_close();
}

XmSong* music_song() { return loaded_song; }

bool music_device_lost() { return output_device_lost(); }

int current_order(const XmSong* song) {
    if (song == nullptr) return 0;
    const BlockInfo* info = heard_block_info();
    return info ? info->order.load(std::memory_order_relaxed) : 0;
}

int current_row(const XmSong* song) {
    if (song == nullptr) return 0;
    const BlockInfo* info = heard_block_info();
    return info ? info->row.load(std::memory_order_relaxed) : 0;
}
