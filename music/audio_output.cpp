#include "music/audio_output.h"

#include "music/show_player.h"
#include "music/show_streams.h"

namespace nolv::xm::detail {

namespace {
LivePlayback& live() { return show_player().live; }
}  // namespace

bool audio_open(std::int32_t rate) {
    if (!stream_callbacks_installed()) return false;
    return live().open(show_player().device, rate);
}

void audio_close() { live().close(); }

bool xm_play(XmSong* song) { return xm_play_from(song, 0); }
bool xm_play_from(XmSong* song, std::int64_t start_frame) { return live().play(song, start_frame); }
bool xm_play_offline(XmSong* song) { return live().play_offline(song); }
void xm_seek(std::int64_t ahead_frames) { live().seek(ahead_frames); }
bool xm_seek_pending() { return live().seek_pending(); }
void xm_pause(bool paused) { live().pause(paused); }

bool xm_stop(XmSong* song) {
    if (song == nullptr) return false;
    live().stop();
    return true;
}

void fill_block() { live().fill_block(); }
void feeder_poll_once() { live().poll_once(); }
void pull_block(std::int16_t* destination) { live().pull_block(destination); }

std::int32_t block_frames() { return live().block_frames(); }
std::int32_t ring_frames() { return live().ring_frames(); }
std::int32_t block_count() { return live().block_count(); }
std::int32_t write_block() { return live().write_block(); }
std::int32_t heard_block() { return live().heard_block(); }
bool feeder_running() { return live().feeder_running(); }
bool output_device_lost() { return live().device_lost(); }
const BlockInfo* heard_block_info() { return live().heard_block_info(); }
const std::int16_t* output_ring() { return live().ring(); }
XmPlayer* playing_player() { return live().player(); }

}  // namespace nolv::xm::detail
