#pragma once
// What the run sequence uses of the music player: load the song linked into
// the program and open the device, start playback, shut everything down,
// and the audible position for the debug overlay.
#include <cstdint>
#include <string>

namespace nolv::xm::detail {

struct XmSong;

constexpr int music_output_rate = 44100;

// Installs the resource stream, opens the installed wave-output device for
// 44100 Hz and loads the song (resource type "XM", id 101).
bool music_load();
// Why the last music_load failed, in words for the viewer.
const std::string& music_load_error();
bool music_play();
// Playback with the song ahead_ms ahead of the show clock that starts with
// it (0: from its start), and moving it there again during playback.
bool music_play_from(std::int32_t ahead_ms);
void music_seek(std::int32_t ahead_ms);
// Holds the sound where it is, or lets it go on from there.
void music_pause(bool paused);
// Stops playback, frees the song, closes the device (also without a song).
void music_shutdown();

// True once the device went away during playback; the feeder thread has
// then ended and music_shutdown still cleans up as usual.
bool music_device_lost();

// The loaded song, or none.
XmSong* music_song();

// The order position and row being heard now; 0 when song is none.
int current_order(const XmSong* song);
int current_row(const XmSong* song);

}  // namespace nolv::xm::detail
