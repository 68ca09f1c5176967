#pragma once
// How a player plays the song: show is the show's own player, exactly as
// the embedded song was composed for; tracker is FastTracker 2's behaviour,
// which modules written in that tracker rely on. The two differ only in a
// few effect handlers and in the row advance, each marked where it differs.
#include <cstdint>

namespace nolv::xm::detail {

enum class PlaybackProfile : uint8_t { show, tracker };

}  // namespace nolv::xm::detail
