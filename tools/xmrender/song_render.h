#pragma once
// Renders a loaded song with a player of its own through the library,
// noting each row start, until a fixed length or until the song comes back
// to an order position it has already played (or has come back so many
// times): the library's one rule for a pass through the song.
#include <nolv/xm.hpp>

#include <cstdint>
#include <functional>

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
    nolv::xm::Interpolation interpolation = nolv::xm::Interpolation::linear;
    nolv::xm::Profile profile = nolv::xm::Profile::show;
};

enum class RenderEnd { length_reached, song_repeats, cap_reached, write_failed };

struct RenderCallbacks {
    // Every stretch of rendered 16-bit stereo frames, in order; false stops.
    std::function<bool(const std::int16_t* frames, std::int32_t count)> frames;
    // The start of every rendered row.
    std::function<void(int order, int row)> row_start;
    // After each stretch with the frames rendered so far.
    std::function<void(std::int64_t frames_done)> progress;
    // Where the song came back to an order position it had played (the
    // start of its loop), told once at the end of a render until it repeats.
    std::function<void(int order)> repeats;
};

// Plays the song from its start with a player of its own and renders it.
RenderEnd render_song(const nolv::xm::Song& song, const RenderLimits& limits, const RenderCallbacks& callbacks);
