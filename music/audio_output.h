#pragma once
// The show's live output: thin calls on the show's one LivePlayback
// (music/live_playback.h) over the installed wave-output device.
#include <cstdint>

#include "music/live_playback.h"

namespace nolv::xm::detail {

struct XmSong;

// Opens the installed wave-output device (music/wave_out.h) for rate frames a
// second. False when no stream operations are installed, no device is
// installed, or the device refuses the format.
bool audio_open(std::int32_t rate);
// Stops any playback and closes the device.
void audio_close();

// Starts playback: start state, ring and mix buffer, two seconds rendered
// ahead on this thread, the device looping over the ring, the feeder thread.
bool xm_play(XmSong* song);
// The same with the song entered at start_frame (to the nearest block) as
// the device starts; before the song's start (negative) it plays silence.
bool xm_play_from(XmSong* song, std::int64_t start_frame);
// Moves playback so that from about 40 ms on the song plays ahead_frames
// (to the nearest block) ahead of the device's own frame count, as if it
// had been started that far in. Returns at once: the feeder thread renders
// the song silently up to there, then crossfades the ring over one block.
void xm_seek(std::int64_t ahead_frames);
// Holds the device where it is, or lets it go on from there.
void xm_pause(bool paused);
// True until the feeder thread has carried out the last seek.
bool xm_seek_pending();
// Ends playback and frees the mix buffer and block infos; safe to repeat.
// False when song is none.
bool xm_stop(XmSong* song);

// Renders the block at write_block into the ring and advances write_block.
void fill_block();
// The feeder thread's body (exposed for tests): one poll of the device.
void feeder_poll_once();

// Sizes, fixed by audio_open: 884 and 88400 frames at 44100 Hz.
std::int32_t block_frames();
std::int32_t ring_frames();
std::int32_t block_count();
std::int32_t write_block();
std::int32_t heard_block();
bool feeder_running();
// True once the feeder thread found the device gone during playback; it
// then ended, and xm_stop still stops and frees as usual.
bool output_device_lost();

// The position that is audible now (the block being heard), or none when
// nothing plays.
const BlockInfo* heard_block_info();
// The ring (ring_frames() stereo frames), none before the first xm_play.
const std::int16_t* output_ring();
// The player of the song playing (none when stopped), for tests and the
// fuzzer, which look at it or step it between pulled blocks of an offline
// playback; during live playback it belongs to the feeder thread.
XmPlayer* playing_player();

// Offline playback, for the capture tool and tests: the same start state,
// ring and prefill as xm_play, but no device and no feeder thread. The
// caller then pulls the blocks in the order a device would play them.
bool xm_play_offline(XmSong* song);
// Copies the next block to hear into destination (block_frames() stereo
// frames) and re-renders its slot, exactly as the feeder thread does when
// the device moves on by one block.
void pull_block(std::int16_t* destination);

}  // namespace nolv::xm::detail
