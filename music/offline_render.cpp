#include "music/offline_render.h"

#include <cstring>

#include "music/mixer.h"
#include "music/sequencer.h"
#include "music/xm_song.h"

void offline_start(XmSong& song, int32_t rate)
{
    set_output_rate(rate);
    reset_voice_table();
    if (song.tick_handler == nullptr) song.tick_handler = song_tick;
    song_start_state(song);
}

void offline_render(XmSong& song, float* destination, int32_t frames)
{
    std::memset(destination, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
    int32_t done = 0;
    int32_t left = song.tick_samples_left;
    while (done < frames) {
        if (left == 0) {
            song.tick_handler(song);  // a tempo change in this tick sets its own length
            left = song.samples_per_tick;
        }
        const int32_t n = left < frames - done ? left : frames - done;
        mix_voices(destination + static_cast<size_t>(done) * 2, n);
        done += n;
        left -= n;
    }
    song.tick_samples_left = left;
}

void offline_render_pcm(XmSong& song, int16_t* destination, float* scratch, int32_t frames)
{
    offline_render(song, scratch, frames);
    convert_block(destination, scratch, frames);
}

int32_t offline_render_tick(XmSong& song, float* destination)
{
    if (song.tick_samples_left == 0) {
        song.tick_handler(song);
        song.tick_samples_left = song.samples_per_tick;
    }
    const int32_t frames = song.tick_samples_left;
    std::memset(destination, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
    mix_voices(destination, frames);
    song.tick_samples_left = 0;
    return frames;
}
