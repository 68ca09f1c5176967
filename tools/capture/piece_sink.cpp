#include "tools/capture/piece_sink.h"

#include <cstdio>
#include <cstring>

std::string piece_path(const std::string& dir, int piece, VideoContainer container) {
    char name[32];
    std::snprintf(name, sizeof name, "/piece-%04d.%s", piece, container == VideoContainer::mp4 ? "mp4" : "mkv");
    return dir + name;
}

PieceSink::PieceSink(JobBoard& board, int worker, const PiecePlan& plan, const VideoRequest& format, std::string dir)
    : board_(board), worker_(worker), plan_(plan), format_(format), dir_(std::move(dir)) {
    format_.audio = false;
    take_next_piece();
}

void PieceSink::take_next_piece() {
    claimed_ = board_.take_piece(plan_);
    if (claimed_ < 0) {
        claims_done_ = true;
        return;
    }
    VideoRequest request = format_;
    request.path = piece_path(dir_, claimed_, format_.container);
    Piece piece{claimed_, plan_.end_of(claimed_), std::make_unique<FfmpegProcess>()};
    if (!piece.ffmpeg->start(ffmpeg_arguments(request), false, &start_error_)) {
        claimed_ = -1;
        claims_done_ = true;
        return;
    }
    writing_.push_back(std::move(piece));
}

std::int64_t PieceSink::next_wanted(std::int64_t frame) const {
    if (claimed_ < 0) return frame;
    return std::max(frame, plan_.start_of(claimed_));
}

bool PieceSink::claim(std::int64_t frame, std::int32_t) {
    if (claimed_ < 0 || frame < plan_.start_of(claimed_)) return false;
    // The last frame of a piece: the next one is taken at once, so that the
    // loop knows whether to go on and where to.
    if (frame + 1 >= plan_.end_of(claimed_)) take_next_piece();
    return true;
}

bool PieceSink::take(std::int64_t frame, std::int32_t, const std::uint8_t* rgba, int width, int height,
                     std::string* error) {
    if (writing_.empty()) {
        if (error) *error = "frame " + std::to_string(frame) + " belongs to no piece";
        return false;
    }
    const std::size_t row = std::size_t(width) * 4;
    top_down_.resize(row * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&top_down_[row * std::size_t(height - 1 - y)], rgba + row * std::size_t(y), row);
    Piece& piece = writing_.front();
    if (!piece.ffmpeg->write_video(top_down_.data(), top_down_.size(), error)) return false;
    board_.frames_written[worker_].fetch_add(1, std::memory_order_relaxed);
    if (frame + 1 < piece.end) return true;
    const bool finished = piece.ffmpeg->finish(error);
    if (!finished && error) *error = "piece " + std::to_string(piece.index) + ": " + *error;
    writing_.pop_front();
    return finished;
}

bool PieceSink::ok(std::string* error) const {
    if (start_error_.empty()) return true;
    if (error) *error = start_error_;
    return false;
}

void PieceSink::abort() {
    for (Piece& piece : writing_) piece.ffmpeg->abort();
    writing_.clear();
}
