#pragma once
// The song as the sound card would hear it, for the capture tool: the song
// built into the program played through the library's interface as the
// show's feeder plays it (the show's profile, looping, in the feeder's
// blocks, each block's position taken at its end). Samples are counted from
// the show's first frame (the device starts with it).
#include <cstdint>
#include <string>
#include <vector>

#include <nolv/xm.h>

#include "tools/capture/frame_rate.h"

constexpr int capture_audio_rate = 44100;

// First audio frame (stereo sample pair) of video frame n at fps frames a
// second: n * 44100 * den / num, exact, so every frame gets its share with
// the remainder carried to the next.
std::int64_t audio_frame_at(std::int64_t video_frame, FrameRate fps);

class CaptureMusic {
public:
    CaptureMusic();
    ~CaptureMusic();
    CaptureMusic(const CaptureMusic&) = delete;
    CaptureMusic& operator=(const CaptureMusic&) = delete;

    // Loads the song built into the program.
    bool load(std::string* error);
    // The song's start, right before the frame clock starts.
    bool start();
    // Pulls blocks until the audio before frame end has been rendered.
    void pull_until(std::int64_t end);
    // Order and row heard at audio frame at (pulled already).
    void position_at(std::int64_t at, int* order, int* row) const;
    // Copies audio frames [begin, begin + count) as interleaved 16-bit
    // stereo into out and forgets the samples before begin + count (the
    // positions stay for position_at); false when that stretch is not (or
    // no longer) held.
    bool take(std::int64_t begin, std::int64_t count, std::vector<std::int16_t>& out);
    // Forgets the audio before frame at (no longer wanted by anyone).
    void forget_before(std::int64_t at);
    void shutdown();

private:
    void forget_samples_before(std::int64_t at);

    struct BlockPosition {
        std::int64_t start;
        int order, row;
    };

    nolv_xm_song* song_ = nullptr;
    nolv_xm_player* player_ = nullptr;
    std::int64_t pulled_ = 0;      // audio frames rendered so far
    std::int64_t held_start_ = 0;  // audio frame at held_[0]
    std::vector<std::int16_t> held_;
    std::vector<BlockPosition> positions_;  // of the held blocks, oldest first
    std::vector<std::int16_t> block_;
};
