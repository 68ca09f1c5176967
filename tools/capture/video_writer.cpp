#include "tools/capture/video_writer.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "cli/console.h"
#include "tools/capture/capture_music.h"
#include "tools/capture/ffmpeg_process.h"

VideoSpan video_span(std::int32_t from_ms, std::int32_t to_ms, FrameRate fps) {
    return {first_frame_at(from_ms, fps), first_frame_at(to_ms, fps), fps};
}

VideoWriter::VideoWriter(FfmpegProcess& ffmpeg, CaptureMusic* music, VideoSpan span,
                         std::string output)
    : ffmpeg_(ffmpeg), music_(music), span_(span), output_(std::move(output)),
      started_(std::chrono::steady_clock::now()), last_report_(started_) {}


bool VideoWriter::claim(std::int64_t frame, std::int32_t t) {
    next_claim_ = frame + 1;
    if (frame == 0) started_ = std::chrono::steady_clock::now();  // the scenes are built
    if (frame < span_.first_frame && frame % frames_in_seconds(span_.fps, 10) == 0)
        report_warm_up(frame, t);
    return frame >= span_.first_frame && frame < span_.end_frame;
}

std::string VideoWriter::position(std::int64_t frame) const {
    if (frame < span_.first_frame)
        return "frame " + std::to_string(frame) + " of " + std::to_string(span_.first_frame) +
               " drawn up to the span";
    return "frame " + std::to_string(written_) + " of " +
           std::to_string(span_.end_frame - span_.first_frame);
}

// The frames before the span are drawn only; the time left is theirs.
void VideoWriter::report_warm_up(std::int64_t frame, std::int32_t t) const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    char eta[32] = "";
    if (frame > 0 && wall > 0) {
        const int left = int(double(span_.first_frame - frame) * wall / double(frame));
        std::snprintf(eta, sizeof eta, ", ETA %d:%02d", left / 60, left % 60);
    }
    print_progress("capture: drawing up to the span: frame %lld of %lld (show time %d ms)%s\n",
                   static_cast<long long>(frame), static_cast<long long>(span_.first_frame), int(t), eta);
}

bool VideoWriter::take(std::int64_t frame, std::int32_t, const std::uint8_t* rgba, int width,
                       int height, std::string* error) {
    if (written_ == 0) started_ = last_report_ = std::chrono::steady_clock::now();
    const std::size_t row = std::size_t(width) * 4;
    top_down_.resize(row * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&top_down_[row * std::size_t(height - 1 - y)], rgba + row * std::size_t(y), row);
    std::size_t audio_bytes = 0;
    if (music_ != nullptr) {
        const std::int64_t begin = audio_frame_at(frame, span_.fps);
        const std::int64_t count = audio_frame_at(frame + 1, span_.fps) - begin;
        if (!music_->take(begin, count, audio_)) {
            if (error) *error = "the music for frame " + std::to_string(frame) + " was not rendered";
            return false;
        }
        audio_bytes = audio_.size() * sizeof(std::int16_t);
        audio_written_ += count;
    }
    if (!ffmpeg_.write(top_down_.data(), top_down_.size(),
                       reinterpret_cast<const std::uint8_t*>(audio_.data()), audio_bytes, error))
        return false;
    bytes_piped_ += top_down_.size() + audio_bytes;
    ++written_;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_report_ >= std::chrono::seconds(2)) {
        last_report_ = now;
        report_progress(false);
    }
    return true;
}

void VideoWriter::report_progress(bool last) const {
    const std::int64_t total = span_.end_frame - span_.first_frame;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double rate = wall > 0 ? double(written_) / wall : 0.0;
    const double eta = rate > 0 ? double(total - written_) / rate : 0.0;
    struct stat info {};
    const double megabytes = stat(output_.c_str(), &info) == 0 ? double(info.st_size) / 1e6 : 0.0;
    print_progress("capture: frame %lld of %lld, %.1f frames/s, %s %d:%02d, %.1f MB written "
                   "(%.0f MB piped)\n",
                   static_cast<long long>(written_), static_cast<long long>(total), rate,
                   last ? "took" : "ETA", int(last ? wall : eta) / 60, int(last ? wall : eta) % 60,
                   megabytes, double(bytes_piped_) / 1e6);
}

void VideoWriter::report_done() const { report_progress(true); }
