#pragma once
// What one player made of one module: its sound and its path through the
// orders and rows.
#include <cstdint>
#include <string>
#include <vector>

namespace oracle {

constexpr int rate = 44100;

struct RowStart {
    int order = 0;
    int row = 0;
    bool operator==(const RowStart& o) const { return order == o.order && row == o.row; }
};

struct RenderRequest {
    double audio_seconds = 30;        // sound kept for the correlation
    double sequence_seconds = 180;    // how far the row path is followed at most
    std::string profile = "tracker";  // our player's playback profile
};

struct Rendition {
    bool loaded = false;
    std::string error;              // why it did not load
    std::vector<std::int16_t> pcm;  // stereo frames, at most audio_seconds
    std::vector<RowStart> rows;     // every row start, in order
    bool ended = false;             // the player itself ended the song (rather than the limit)
    double seconds = 0;             // length of what was played, to the end or the limit
};

using Bytes = std::vector<std::uint8_t>;

Rendition render_ours(const Bytes& module, const RenderRequest& request);
Rendition render_libxmp(const Bytes& module, const RenderRequest& request);
Rendition render_libopenmpt(const Bytes& module, const RenderRequest& request);

}  // namespace oracle
