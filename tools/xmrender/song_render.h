#pragma once
// Renders a loaded song tick by tick with a player of its own, noting each
// row start, until a fixed length or until the song comes back to an order
// position it has already played (or has come back so many times).
#include <cstdint>
#include <functional>

#include "music/mixer.h"
#include "music/player.h"

namespace nolv::xm::detail {
struct XmSong;
}  // namespace nolv::xm::detail
using namespace nolv::xm::detail;

constexpr std::int32_t render_rate = 44100;  // the default, as the show plays
constexpr std::int64_t render_cap_frames = std::int64_t{20} * 60 * render_rate;

struct RenderLimits {
    // Exact length in frames; negative renders until the song repeats
    // (never more than 20 minutes a pass).
    std::int64_t frames = -1;
    // Until the song repeats: its loop is played this many more times
    // after the first pass.
    int loops = 0;
    int start_order = 0;  // order position played first; below the song length
    std::int32_t rate = render_rate;
    Interpolation interpolation = Interpolation::linear;
    PlaybackProfile profile = PlaybackProfile::show;
};

enum class RenderEnd { length_reached, song_repeats, cap_reached, write_failed };

struct RenderCallbacks {
    // Every stretch of rendered 16-bit stereo frames, in order; false stops.
    std::function<bool(const std::int16_t* frames, std::int32_t count)> frames;
    // The start of every rendered row.
    std::function<void(int order, int row)> row_start;
    // After each tick with the frames rendered so far.
    std::function<void(std::int64_t frames_done)> progress;
    // Where the song comes back to an order position it has played: the
    // start of its loop.
    std::function<void(int order)> repeats;
};

// Plays the song from its start with a player of its own and renders it.
RenderEnd render_song(const XmSong& song, const RenderLimits& limits, const RenderCallbacks& callbacks);
