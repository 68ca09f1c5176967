#include "music/wave_out.h"

namespace nolv::xm::detail {

bool ManualWaveOut::open(int rate) {
    open_ = rate > 0;
    return open_;
}

void ManualWaveOut::play_looping(const std::int16_t* ring, std::uint32_t bytes) {
    ring_ = ring;
    ring_bytes_ = bytes;
}

std::uint64_t ManualWaveOut::position_bytes() { return position_.load(); }

void ManualWaveOut::reset() {
    ring_ = nullptr;
    ring_bytes_ = 0;
    position_ = 0;
}

void ManualWaveOut::close() {
    reset();
    open_ = false;
}

void ManualWaveOut::set_position_bytes(std::uint64_t bytes) { position_.store(bytes); }

}  // namespace nolv::xm::detail
