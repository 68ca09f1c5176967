#include "tools/capture/capture_music.h"

#include <algorithm>

#include "music/audio_output.h"
#include "music/music_control.h"
#include "music/wave_out.h"

using namespace nolv::xm::detail;

namespace {
ManualWaveOut silent_device;
}

std::int64_t audio_frame_at(std::int64_t video_frame, FrameRate fps) {
    return video_frame * capture_audio_rate * fps.den / fps.num;
}

CaptureMusic::CaptureMusic() = default;
CaptureMusic::~CaptureMusic() { shutdown(); }

bool CaptureMusic::load(std::string* error) {
    set_wave_out_device(&silent_device);
    if (!music_load()) {
        if (error) *error = music_load_error();
        music_shutdown();
        return false;
    }
    loaded_ = true;
    return true;
}

bool CaptureMusic::start() {
    if (!loaded_ || !xm_play_offline(music_song())) return false;
    block_.assign(static_cast<std::size_t>(block_frames()) * 2, 0);
    // A few frames' worth of audio is held at most; reserve once.
    held_.reserve(static_cast<std::size_t>(capture_audio_rate) * 2 * 4);
    positions_.reserve(256);
    return true;
}

void CaptureMusic::pull_until(std::int64_t end) {
    while (pulled_ < end) {
        // Before the pull the heard block is the one about to be copied out:
        // its record is the position the overlay shows while it plays.
        const BlockInfo* info = heard_block_info();
        positions_.push_back({pulled_, info ? int(info->order.load()) : 0, info ? int(info->row.load()) : 0});
        pull_block(block_.data());
        held_.insert(held_.end(), block_.begin(), block_.end());
        pulled_ += block_frames();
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
    if (!loaded_) return;
    music_shutdown();
    set_wave_out_device(nullptr);
    loaded_ = false;
}
