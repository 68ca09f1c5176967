#include "tools/capture/capture_music.h"

#include <algorithm>
#include <optional>
#include <string>

#include "resources/embedded_resources.h"

namespace {
// The block the show's feeder renders at a time (20 ms to a multiple of 4
// frames): positions are taken at the end of each, as the show takes them.
constexpr int block_frames = (capture_audio_rate * 20 / 1000 + 3) & ~3;
}  // namespace

std::int64_t audio_frame_at(std::int64_t video_frame, FrameRate fps) {
    return video_frame * capture_audio_rate * fps.den / fps.num;
}

CaptureMusic::CaptureMusic() = default;
CaptureMusic::~CaptureMusic() { shutdown(); }

bool CaptureMusic::load(std::string* error) {
    const std::optional<EmbeddedResource> bytes = find_embedded_resource("XM", 101);
    nolv_xm_load_report report;
    if (nolv_xm_song_load_memory(bytes ? bytes->data : nullptr, bytes ? bytes->size : 0, &song_, &report) !=
        NOLV_XM_OK) {
        if (error) *error = std::string("cannot load the song built into the program: ") + report.message;
        return false;
    }
    return true;
}

bool CaptureMusic::start() {
    if (!song_ || nolv_xm_player_create(song_, capture_audio_rate, NOLV_XM_PROFILE_SHOW, &player_) != NOLV_XM_OK)
        return false;
    nolv_xm_player_set_repeat(player_, -1);  // the show loops its song
    block_.assign(static_cast<std::size_t>(block_frames) * 2, 0);
    // A few frames' worth of audio is held at most; reserve once.
    held_.reserve(static_cast<std::size_t>(capture_audio_rate) * 2 * 4);
    positions_.reserve(256);
    return true;
}

void CaptureMusic::pull_until(std::int64_t end) {
    while (pulled_ < end) {
        nolv_xm_render_int16(player_, block_.data(), block_frames);
        // The position a block shows while it plays: the row its end is in.
        nolv_xm_position at;
        nolv_xm_player_get_position(player_, &at);
        positions_.push_back({pulled_, at.order, at.row});
        held_.insert(held_.end(), block_.begin(), block_.end());
        pulled_ += block_frames;
    }
}

void CaptureMusic::position_at(std::int64_t at, int* order, int* row) const {
    *order = 0;
    *row = 0;
    for (const BlockPosition& p : positions_) {
        if (p.start > at) break;
        *order = p.order;
        *row = p.row;
    }
}

void CaptureMusic::forget_samples_before(std::int64_t at) {
    const std::int64_t drop = std::min<std::int64_t>(at - held_start_, held_.size() / 2);
    if (drop > 0) {
        held_.erase(held_.begin(), held_.begin() + drop * 2);
        held_start_ += drop;
    }
}

void CaptureMusic::forget_before(std::int64_t at) {
    forget_samples_before(at);
    // Keep the block that contains at.
    std::size_t keep = 0;
    while (keep + 1 < positions_.size() && positions_[keep + 1].start <= at) ++keep;
    positions_.erase(positions_.begin(), positions_.begin() + keep);
}

bool CaptureMusic::take(std::int64_t begin, std::int64_t count, std::vector<std::int16_t>& out) {
    if (begin < held_start_ || begin + count > pulled_) return false;
    const std::size_t first = static_cast<std::size_t>(begin - held_start_) * 2;
    out.assign(held_.begin() + first, held_.begin() + first + count * 2);
    forget_samples_before(begin + count);
    return true;
}

void CaptureMusic::shutdown() {
    nolv_xm_player_free(player_);
    player_ = nullptr;
    nolv_xm_song_free(song_);
    song_ = nullptr;
}
