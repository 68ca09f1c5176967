// Pattern sequencer: ticks, rows, first-tick effects and the tempo.
#pragma once

#include <cstdint>

struct XmSong;

// Playback start: global volume, positions, speed, tempo, the first
// channel_count channel records zeroed and channel i on voice i.
// The mixer's output rate must be set first (set_output_rate).
void song_start_state(XmSong& song);

// The song's tick handler: one tick, before the tick's frames are mixed.
void song_tick(XmSong& song);

// The first tick of a row, all channels.
void process_row(XmSong& song);

// Sets bpm and samples_per_tick from the mixer's output rate.
void set_bpm(XmSong& song, int32_t bpm);
