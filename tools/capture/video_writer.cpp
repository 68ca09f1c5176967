#include "tools/capture/video_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cli/console.h"
#include "tools/capture/capture_music.h"
#include "tools/capture/ffmpeg_process.h"
#include "cli/interruption.h"

VideoSpan video_span(std::int32_t from_ms, std::int32_t to_ms, FrameRate fps) {
    return {first_frame_at(from_ms, fps), first_frame_at(to_ms, fps), fps};
}

VideoWriter::VideoWriter(FfmpegProcess& ffmpeg, CaptureMusic* music, VideoSpan span, std::string output,
                         Console console)
    : ffmpeg_(ffmpeg),
      music_(music),
      span_(span),
      output_(std::move(output)),
      console_(console),
      audio_first_(audio_frame_at(span.first_frame, span.fps)),
      audio_end_(audio_frame_at(span.end_frame, span.fps)),
      audio_queued_(audio_first_),
      started_(std::chrono::steady_clock::now()),
      last_report_(started_) {
    if (music_ != nullptr) ffmpeg_.set_audio_source([this](std::vector<std::uint8_t>& out) { return next_audio(out); });
}

bool VideoWriter::claim(std::int64_t frame, std::int32_t t) {
    next_claim_ = frame + 1;
    if (frame == 0) started_ = std::chrono::steady_clock::now();  // the scenes are built
    if (music_ != nullptr && frame >= span_.first_frame && frame < span_.end_frame)
        keep_audio_until(audio_frame_at(frame + 1, span_.fps));
    if (frame < span_.first_frame && frame % frames_in_seconds(span_.fps, 10) == 0) report_warm_up(frame, t);
    return frame >= span_.first_frame && frame < span_.end_frame;
}

std::string VideoWriter::position(std::int64_t frame) const {
    if (frame < span_.first_frame)
        return "frame " + std::to_string(frame) + " of " + std::to_string(span_.first_frame) + " drawn up to the span";
    return "frame " + std::to_string(written_) + " of " + std::to_string(span_.end_frame - span_.first_frame);
}

// The frames before the span are drawn only; the time left is theirs.
void VideoWriter::report_warm_up(std::int64_t frame, std::int32_t t) const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    char eta[32] = "";
    if (frame > 0 && wall > 0) {
        const int left = int(double(span_.first_frame - frame) * wall / double(frame));
        std::snprintf(eta, sizeof eta, ", ETA %d:%02d", left / 60, left % 60);
    }
    console_.progress("capture: drawing up to the span: frame %lld of %lld (show time %d ms)%s\n",
                      static_cast<long long>(frame), static_cast<long long>(span_.first_frame), int(t), eta);
}

bool VideoWriter::take(std::int64_t frame, std::int32_t, const std::uint8_t* rgba, int width, int height,
                       std::string* error) {
    if (written_ == 0) started_ = last_report_ = std::chrono::steady_clock::now();
    const std::size_t row = std::size_t(width) * 4;
    top_down_.resize(row * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&top_down_[row * std::size_t(height - 1 - y)], rgba + row * std::size_t(y), row);
    if (!ffmpeg_.write_video(top_down_.data(), top_down_.size(), error)) {
        if (interrupted() && error) *error = "interrupted at " + position(frame);
        return false;
    }
    if (audio_lost_) {
        if (error) *error = "the music after audio frame " + std::to_string(audio_queued_) + " was not rendered";
        return false;
    }
    bytes_piped_ += top_down_.size();
    ++written_;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_report_ >= std::chrono::seconds(2)) {
        last_report_ = now;
        report_progress(false);
    }
    return true;
}

bool VideoWriter::keep_audio_until(std::int64_t end) {
    end = std::min(end, audio_end_);
    if (audio_lost_ || end <= audio_queued_) return !audio_lost_;
    music_->pull_until(end);
    if (!music_->take(audio_queued_, end - audio_queued_, audio_)) {
        audio_lost_ = true;
        return false;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(audio_.data());
    audio_backlog_.insert(audio_backlog_.end(), bytes, bytes + audio_.size() * sizeof(std::int16_t));
    audio_queued_ = end;
    return true;
}

bool VideoWriter::next_audio(std::vector<std::uint8_t>& out) {
    // About a tenth of a second at a time.
    constexpr std::int64_t stretch = 4096;
    if (audio_backlog_.empty() && !keep_audio_until(audio_queued_ + stretch)) return false;
    if (audio_backlog_.empty()) return false;  // the span's audio is all out
    bytes_piped_ += audio_backlog_.size();
    out.insert(out.end(), audio_backlog_.begin(), audio_backlog_.end());
    audio_backlog_.clear();
    return true;
}

void VideoWriter::report_progress(bool last) const {
    const std::int64_t total = span_.end_frame - span_.first_frame;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double rate = wall > 0 ? double(written_) / wall : 0.0;
    const double eta = rate > 0 ? double(total - written_) / rate : 0.0;
    struct stat info {};
    const double megabytes = stat(output_.c_str(), &info) == 0 ? double(info.st_size) / 1e6 : 0.0;
    console_.progress(
        "capture: frame %lld of %lld, %.1f frames/s, %s %d:%02d, %.1f MB written "
        "(%.0f MB piped)\n",
        static_cast<long long>(written_), static_cast<long long>(total), rate, last ? "took" : "ETA",
        int(last ? wall : eta) / 60, int(last ? wall : eta) % 60, megabytes, double(bytes_piped_) / 1e6);
}

void VideoWriter::report_done() const { report_progress(true); }
