#pragma once
// What the workers of a parallel capture share with the capture that
// started them, in memory shared across fork(): the pieces of the span,
// handed out one at a time in order (so every worker only moves forward
// through the show), and for each worker the frames it has written and,
// once it failed, why.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

#include "tools/capture/frame_rate.h"

// The span [first, end) cut into pieces of piece_frames frames (the last
// one shorter).
struct PiecePlan {
    std::int64_t first = 0, end = 0;
    std::int64_t piece_frames = 1;
    int count() const { return int((end - first + piece_frames - 1) / piece_frames); }
    std::int64_t start_of(int piece) const { return first + piece * piece_frames; }
    std::int64_t end_of(int piece) const { return std::min(end, start_of(piece) + piece_frames); }
};

// About eight pieces per worker, so that a worker done with a light piece
// takes the next one while another still works on a heavy one; each lasts
// a whole number of milliseconds, so that the pieces' timestamps add up
// exactly as one video's do.
PiecePlan plan_pieces(std::int64_t first, std::int64_t end, FrameRate fps, int workers);

struct JobBoard {
    static constexpr int max_workers = 64;
    static constexpr int failure_bytes = 400;

    std::atomic<int> next_piece{0};
    std::atomic<std::int64_t> frames_written[max_workers];
    char failure[max_workers][failure_bytes];

    // The next piece to capture, or -1 when every piece is taken.
    int take_piece(const PiecePlan& plan);
    void fail(int worker, const std::string& why);
    std::string failure_of(int worker) const;
    std::int64_t frames_done() const;
};

// A zeroed board in shared memory; none when the system refuses it.
JobBoard* create_job_board();
void destroy_job_board(JobBoard* board);
