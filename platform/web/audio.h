#pragma once
// The wave-output device of the web page: Web Audio plays the ring from the
// program's memory and, each time it has taken a buffer's worth, asks the
// feeder to re-render the blocks it has played (no threads in the page).
#include "music/wave_out.h"

class WebAudioOut final : public nolv::xm::detail::WaveOutDevice {
public:
    bool open(int rate) override;
    void play_looping(const std::int16_t* ring, std::uint32_t bytes) override;
    std::uint64_t position_bytes() override;
    void pause(bool paused) override;
    void reset() override;
    void close() override;
    bool drives_feeder() const override { return true; }
    std::string error() const override { return error_; }

private:
    std::string error_;
};
