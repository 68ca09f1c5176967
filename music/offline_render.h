// Plays a song without an output device, for tests and tools: the playback
// start state, then ticks and mixing at exactly the frame positions the
// output's block filler uses, so the result matches what the device hears.
#pragma once

#include <cstdint>

struct XmSong;

// Output rate (with its ramp length), a clean voice table and the song's
// start state.
void offline_start(XmSong& song, int32_t rate);

// Mixes the next frames into destination (2 floats per frame, overwritten),
// calling the song's tick handler whenever a tick's frames run out.
void offline_render(XmSong& song, float* destination, int32_t frames);

// The same, converted to 16-bit stereo; scratch holds 2 * frames floats.
void offline_render_pcm(XmSong& song, int16_t* destination, float* scratch, int32_t frames);

// Renders the rest of the current tick, or the whole next one when the
// current tick is used up; returns the frames written (2 floats each, at
// most samples_per_tick). Tests use it to look at channels and voices
// between ticks.
int32_t offline_render_tick(XmSong& song, float* destination);
