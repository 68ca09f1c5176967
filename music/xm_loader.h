#pragma once
// The XM module loader: reads an extended module through the installed
// stream operations (music/stream.h) into an XmSong, and releases songs.
#include "music/xm_song.h"

// Loads the module the installed stream opens under name. None on failure;
// xm_last_error() then says why.
XmSong* xm_load(const char* name);

// Why the last xm_load failed ("" after a successful one). The text stays
// valid until the next xm_load.
const char* xm_last_error();

// Stops any playback of the song (through the stop hook below), then frees
// every sample, instrument and pattern the loader made and the song record.
// False when song is none.
bool xm_free(XmSong* song);

// What xm_free calls before it frees anything: the audio output installs its
// stop here (which waits until the feeder thread is out of a block fill and
// ends playback). Without a hook nothing can be playing and nothing is called.
using SongStopHook = bool (*)(XmSong* song);
void set_song_stop_hook(SongStopHook stop);
