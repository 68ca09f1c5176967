#pragma once
// The wave-output device as the player sees it: opened for a rate of
// 16-bit stereo frames, it plays one buffer in an endless loop and reports
// how many bytes it has played. The live back end sits on the sound card
// (platform/); tests and the offline tools use devices of their own.
#include <atomic>
#include <cstdint>
#include <string>

namespace nolv::xm::detail {

class LivePlayback;

class WaveOutDevice {
public:
    virtual ~WaveOutDevice() = default;

    // Opens the device for rate frames a second of 16-bit stereo. On
    // failure returns false and keeps a reason for error().
    virtual bool open(int rate) = 0;
    // Starts playing ring (bytes long) from its start, looping without end.
    // The ring must stay valid until reset() or close().
    virtual void play_looping(const std::int16_t* ring, std::uint32_t bytes) = 0;
    // Bytes played since play_looping, counting every loop.
    virtual std::uint64_t position_bytes() = 0;
    // Holds playback where it is (the position stands still) or goes on
    // from there.
    virtual void pause(bool paused) = 0;
    // Stops playback and forgets the ring; the device stays open.
    virtual void reset() = 0;
    virtual void close() = 0;
    // Called on the feeder thread when it starts: raise its priority if the
    // system allows it, and stay quiet if it does not.
    virtual void raise_thread_priority() {}
    // Called on the feeder thread before long work that the sound does not
    // wait for (a seek's silent render), so that it does not take processor
    // time from the pictures; raise_thread_priority() follows it.
    virtual void normal_thread_priority() {}
    // True when the device itself calls the feeder's poll (LivePlayback::
    // poll_once) each time it has played on, for systems without threads:
    // playback then starts no feeder thread.
    virtual bool drives_feeder() const { return false; }
    // The playback whose poll such a device calls: LivePlayback::open
    // passes itself, close() passes none after the reset.
    virtual void set_feeder(LivePlayback*) {}
    // True once the device has gone away while open (unplugged, lost).
    virtual bool lost() { return false; }
    virtual std::string error() const { return {}; }
};

// A device with no sound card: it plays nothing and its position moves only
// when told, so callers (tests, offline rendering) decide what is "heard".
class ManualWaveOut : public WaveOutDevice {
public:
    bool open(int rate) override;
    void play_looping(const std::int16_t* ring, std::uint32_t bytes) override;
    std::uint64_t position_bytes() override;
    void pause(bool paused) override { paused_ = paused; }
    void reset() override;
    void close() override;

    bool is_paused() const { return paused_; }
    void set_position_bytes(std::uint64_t bytes);
    bool is_open() const { return open_; }
    bool is_playing() const { return ring_ != nullptr; }

private:
    bool open_ = false;
    bool paused_ = false;
    const std::int16_t* ring_ = nullptr;
    std::uint32_t ring_bytes_ = 0;
    std::atomic<std::uint64_t> position_{0};  // set by a test, read by the feeder
};

}  // namespace nolv::xm::detail
