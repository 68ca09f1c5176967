#include "music/music_control.h"

#include "music/audio_output.h"
#include "music/show_player.h"
#include "music/show_streams.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"

namespace nolv::xm::detail {

namespace {
std::int64_t frames_of_ms(std::int32_t ms) { return std::int64_t(ms) * music_output_rate / 1000; }
}  // namespace

bool music_load() {
    std::string& load_error = show_player().load_error;
    load_error.clear();
    install_resource_stream();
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
    show_player().song = song;
    return true;
}

const std::string& music_load_error() { return show_player().load_error; }

bool music_play() { return xm_play(music_song()); }

bool music_play_from(std::int32_t ahead_ms) { return xm_play_from(music_song(), frames_of_ms(ahead_ms)); }

void music_seek(std::int32_t ahead_ms) {
    if (music_song() != nullptr) xm_seek(frames_of_ms(ahead_ms));
}

void music_pause(bool paused) {
    if (music_song() != nullptr) xm_pause(paused);
}

void music_shutdown() {
    ShowPlayer& show = show_player();
    if (show.song != nullptr) {
        xm_stop(show.song);
        xm_free(show.song);
        show.song = nullptr;
    }
    audio_close();
}

XmSong* music_song() { return show_player().song; }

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

}  // namespace nolv::xm::detail
