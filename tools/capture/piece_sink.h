#pragma once
// The sink of one worker of a parallel capture: it takes pieces of the span
// from the job board, one after the other, and writes each through an
// ffmpeg of its own to DIR/piece-NNNN with the output's codec, without
// sound. The frame loop warms up fast across the pieces other workers took.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tools/capture/ffmpeg_process.h"
#include "tools/capture/frame_loop.h"
#include "tools/capture/job_board.h"
#include "tools/capture/video_format.h"

// The file of piece n in dir, with the container's ending.
std::string piece_path(const std::string& dir, int piece, VideoContainer container);

class PieceSink : public FrameSink {
public:
    // format: size, rate and container of the pieces (its path and audio
    // are not used).
    PieceSink(JobBoard& board, int worker, const PiecePlan& plan, const VideoRequest& format, std::string dir);

    bool claim(std::int64_t frame, std::int32_t t) override;
    bool take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
              std::string* error) override;
    bool finished() const override { return claimed_ < 0 && claims_done_; }
    std::int64_t next_wanted(std::int64_t frame) const override;

    // False with the reason when a piece could not be started (claim cannot
    // say so itself).
    bool ok(std::string* error) const;
    // Stops the ffmpeg of an unfinished piece.
    void abort();

private:
    struct Piece {
        int index;
        std::int64_t end;
        std::unique_ptr<FfmpegProcess> ffmpeg;
    };
    void take_next_piece();

    JobBoard& board_;
    int worker_;
    PiecePlan plan_;
    VideoRequest format_;
    std::string dir_;
    int claimed_ = -1;  // the piece frames are claimed for, -1 for none
    bool claims_done_ = false;
    std::string start_error_;
    std::deque<Piece> writing_;  // claimed, not yet written in full; oldest first
    std::vector<std::uint8_t> top_down_;
};
