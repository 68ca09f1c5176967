// One playing song: the song's position, its channel table and the voices
// of its mixer, with the one function that renders it. Every front end (the
// live output, the capture tool, xmrender, seeking, tests) renders through
// render(), so they all hear the same samples.
//
// The song is only read; any number of players may play songs side by side,
// the same song included. A player is not copied: its channels point at its
// own voices.
#pragma once

#include <cstdint>
#include <vector>

#include "music/channel.h"
#include "music/mixer.h"
#include "music/playback_profile.h"
#include "music/xm_song.h"

namespace nolv::xm::detail {

class XmPlayer {
public:
    // The song's start state at rate output frames a second (rate > 0). The
    // song must outlive the player.
    XmPlayer(const XmSong& song, int32_t rate, PlaybackProfile profile = PlaybackProfile::show);
    XmPlayer(const XmPlayer&) = delete;
    XmPlayer& operator=(const XmPlayer&) = delete;

    // Back to the song's start state with fresh voices.
    void restart();

    // The next frames as interleaved float stereo (2 floats per frame,
    // overwritten). A tick's frames are always mixed in one piece, so the
    // result does not depend on how the frames are split into calls.
    void render(float* destination, int32_t frames);
    // The same, converted to 16-bit stereo.
    void render(int16_t* destination, int32_t frames);
    // Renders and drops frames, as a seek does to reach its point.
    void skip(int64_t frames);
    // Renders the rest of the current tick, or the whole next one when the
    // current tick is used up; returns the frames written (2 floats each, at
    // most samples_per_tick). Tests use it to look between ticks.
    int32_t render_tick(float* destination);
    // Renders and drops the rest of the current tick, or the whole next one.
    void skip_tick();
    // One tick of the sequencer without mixing (tests step the song with it).
    void step_tick();
    // At a tick boundary (tick_samples_left == 0): one tick of the sequencer,
    // then tick_samples_left is the new tick's length: samples_per_tick
    // frames, whole, in both profiles. libxmp and libopenmpt play FastTracker
    // 2 modules with whole ticks too; a tracker profile that carried the
    // fraction of 2.5 * rate / bpm drifted from both by a few frames a second
    // and no longer sounded like them (on 166 of 262 random modules).
    void begin_tick();

    const XmSong& song() const { return *song_; }
    PlaybackProfile profile() const { return profile_; }
    bool tracker() const { return profile_ == PlaybackProfile::tracker; }
    int32_t rate() const { return mixer.output_rate; }
    // The finetune a sample of the song plays with (E5y changes it for this
    // player); sample_index as in ChannelSelection, -1 gives 0.
    int32_t finetune(int32_t sample_index) const;
    void set_finetune(int32_t sample_index, int8_t value);

    // Playback fields, changed by the sequencer and the effects.
    int32_t global_volume = 64;  // 0..64
    uint8_t global_slide_memory = 0;
    int32_t tick = 0;   // ticks since the row began; 0 is its first tick
    int32_t speed = 0;  // ticks per row
    int32_t bpm = 0;
    int32_t row = 0;
    int32_t order = 0;
    int32_t pattern_delay = 0;  // extra ticks of the current row (EEx)
    int32_t next_row = -1;      // -1 = none
    int32_t next_order = -1;    // -1 = none
    // Tracker profile: the row the next pattern starts at. A pattern loop
    // sets it to its loop row and it stays until the pattern ends, so the
    // next pattern starts there too, as in the tracker.
    int32_t break_row = 0;
    int32_t samples_per_tick = 0;
    int32_t tick_samples_left = 0;  // frames of the current tick not rendered yet

    ChannelState channels[max_channels]{};
    Mixer mixer{};

private:
    // Mixes the current tick's frames not yet rendered, in one piece, into
    // destination (zeroed first).
    void mix_rest_of_tick(float* destination);

    const XmSong* song_;
    PlaybackProfile profile_;
    std::vector<int8_t> finetunes_;  // by sample_index
    // A tick mixed ahead of the caller because a request ended inside it.
    std::vector<float> tick_buffer_;
    int32_t buffered_offset_ = 0;  // frames of tick_buffer_ already handed out
    bool tick_buffered_ = false;
    std::vector<float> pcm_scratch_;
};

}  // namespace nolv::xm::detail
