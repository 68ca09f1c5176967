// Pattern sequencer: ticks, rows, first-tick effects and the tempo.
#pragma once

#include <cstdint>

namespace nolv::xm::detail {

class XmPlayer;
struct ChannelState;
struct XmCell;
struct XmSong;

// The order position after the last one: the song's restart position, or
// 0 when that is not below the song length.
int32_t restart_order(const XmSong& song);

// Playback start: global volume, positions, speed, tempo, the first
// channel_count channel records zeroed and channel i on voice i.
void song_start_state(XmPlayer& player);

// One tick, before the tick's frames are mixed.
void song_tick(XmPlayer& player);

// The first tick of a row, all channels.
void process_row(XmPlayer& player);

// The cells of the row playing, nullptr for none. The tracker plays a
// pattern stored without cells as rows of empty cells, where envelopes,
// fadeouts and auto-vibratos go on; the show's player plays no channel there.
const XmCell* played_cells(const XmPlayer& player);

// Tracker profile: on tick y of a row with EDy (y above 0), the cell's
// note, instrument number and volume act as on a first tick; true when
// they did, in place of the later tick's work.
bool start_delayed_cell(XmPlayer& player, ChannelState& channel, const XmCell& cell);

// Tracker profile: after a tick that changed the global volume, every
// channel's voice takes it (the show's voices take it at their next volume
// update).
void global_volume_reaches_all(XmPlayer& player);

// Sets bpm and samples_per_tick from the mixer's output rate.
void set_bpm(XmPlayer& player, int32_t bpm);

}  // namespace nolv::xm::detail
