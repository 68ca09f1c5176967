#pragma once
// Renders a loaded song tick by tick with a player of its own, noting each
// row start, until a fixed length or until the song comes back to an order
// position it has already played.
#include <cstdint>
#include <functional>

struct XmSong;

constexpr std::int32_t render_rate = 44100;
constexpr std::int64_t render_cap_frames = std::int64_t{20} * 60 * render_rate;

struct RenderLimits {
    // Exact length in frames; negative renders until the song repeats
    // (never more than render_cap_frames).
    std::int64_t frames = -1;
};

enum class RenderEnd { length_reached, song_repeats, cap_reached, write_failed };

struct RenderCallbacks {
    // Every stretch of rendered 16-bit stereo frames, in order; false stops.
    std::function<bool(const std::int16_t* frames, std::int32_t count)> frames;
    // The start of every rendered row.
    std::function<void(int order, int row)> row_start;
    // After each tick with the frames rendered so far.
    std::function<void(std::int64_t frames_done)> progress;
};

// Plays the song from its start with a player of its own and renders it.
RenderEnd render_song(const XmSong& song, const RenderLimits& limits, const RenderCallbacks& callbacks);
