#pragma once
// The sound card through SDL's audio: the device plays the player's ring as
// one endlessly looping buffer. SDL_AUDIODRIVER picks the driver, so the
// dummy and disk drivers work on machines without a sound card.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "music/wave_out.h"

class SdlWaveOut : public nolv::xm::detail::WaveOutDevice {
public:
    ~SdlWaveOut() override;
    bool open(int rate) override;
    void play_looping(const std::int16_t* ring, std::uint32_t bytes) override;
    std::uint64_t position_bytes() override;
    void pause(bool paused) override;
    void reset() override;
    void close() override;
    void raise_thread_priority() override;
    void normal_thread_priority() override;
    bool lost() override;
    std::string error() const override { return error_; }

    // SDL's audio callback: copies from the ring at the play position.
    void fill(std::uint8_t* stream, int length);

private:
    std::uint32_t device_ = 0;
    std::mutex ring_lock_;  // guards ring_, ring_bytes_, read_offset_
    const std::uint8_t* ring_ = nullptr;
    std::uint32_t ring_bytes_ = 0;
    std::uint32_t read_offset_ = 0;
    std::atomic<std::uint64_t> played_bytes_{0};
    std::string error_;
};
