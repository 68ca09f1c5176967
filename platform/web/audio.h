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
    void set_feeder(nolv::xm::detail::LivePlayback* playback) override { feeder_ = playback; }
    std::string error() const override { return error_; }

    // Web Audio has played on: the feeder re-renders what it played.
    void poll_feeder();

private:
    std::string error_;
    nolv::xm::detail::LivePlayback* feeder_ = nullptr;
};
