#pragma once
// The video sink: every frame of the span, rows turned top-down, goes to
// ffmpeg with exactly the audio that plays during it. The audio is handed
// over whenever ffmpeg has room for it, ahead of the pictures, and ends
// with the span.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/capture/frame_loop.h"

class CaptureMusic;
class FfmpegProcess;

struct VideoSpan {
    std::int64_t first_frame = 0;  // first frame written
    std::int64_t end_frame = 0;    // one past the last
    FrameRate fps = 60;
};

// Frames whose show times lie in [from_ms, to_ms).
VideoSpan video_span(std::int32_t from_ms, std::int32_t to_ms, FrameRate fps);

class VideoWriter : public FrameSink {
public:
    // music none: a video without sound. output names the file for the
    // progress line's size; the lines go to console.
    VideoWriter(FfmpegProcess& ffmpeg, CaptureMusic* music, VideoSpan span, std::string output, Console console);

    bool claim(std::int64_t frame, std::int32_t t) override;
    bool take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
              std::string* error) override;
    bool finished() const override { return next_claim_ >= span_.end_frame; }
    std::string position(std::int64_t frame) const override;
    std::int64_t next_wanted(std::int64_t frame) const override {
        return frame < span_.first_frame ? span_.first_frame : frame;
    }

    std::int64_t frames_written() const { return written_; }
    std::int64_t audio_frames_written() const { return audio_queued_ - audio_first_; }
    // The closing progress line.
    void report_done() const;

private:
    // Moves the span's audio up to frame end from the music into the
    // backlog, before the frame loop forgets it.
    bool keep_audio_until(std::int64_t end);
    // The next stretch of the span's audio, as 16-bit stereo bytes.
    bool next_audio(std::vector<std::uint8_t>& out);
    void report_progress(bool last) const;
    void report_warm_up(std::int64_t frame, std::int32_t t) const;

    FfmpegProcess& ffmpeg_;
    CaptureMusic* music_;
    VideoSpan span_;
    std::string output_;
    Console console_;
    std::int64_t next_claim_ = 0;
    std::int64_t written_ = 0;
    std::int64_t audio_first_ = 0, audio_end_ = 0;  // the span's audio frames
    std::int64_t audio_queued_ = 0;                 // handed to ffmpeg up to here
    bool audio_lost_ = false;                       // a stretch was not rendered
    std::vector<std::uint8_t> audio_backlog_;       // taken, not yet handed over
    std::uint64_t bytes_piped_ = 0;
    std::vector<std::uint8_t> top_down_;
    std::vector<std::int16_t> audio_;
    // Wall time from the first frame drawn, then from the first written,
    // for the progress lines only; nothing drawn depends on it.
    std::chrono::steady_clock::time_point started_, last_report_;
};
