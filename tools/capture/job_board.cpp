#include "tools/capture/job_board.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>

PiecePlan plan_pieces(std::int64_t first, std::int64_t end, FrameRate fps, int workers) {
    PiecePlan plan;
    plan.first = first;
    plan.end = end;
    // n frames last n * den * 1000 / num ms: whole for multiples of unit.
    const std::int64_t unit = fps.num / std::gcd(fps.num, fps.den * 1000);
    const std::int64_t units = (end - first) / unit / (8 * std::int64_t(workers));
    plan.piece_frames = unit * std::max<std::int64_t>(1, units);
    return plan;
}

int JobBoard::take_piece(const PiecePlan& plan) {
    const int piece = next_piece.fetch_add(1);
    return piece < plan.count() ? piece : -1;
}

void JobBoard::fail(int worker, const std::string& why) {
    const std::size_t n = std::min(why.size(), std::size_t(failure_bytes - 1));
    std::memcpy(failure[worker], why.data(), n);
    failure[worker][n] = '\0';
}

std::string JobBoard::failure_of(int worker) const { return failure[worker]; }

std::int64_t JobBoard::frames_done() const {
    std::int64_t sum = 0;
    for (const auto& f : frames_written) sum += f.load(std::memory_order_relaxed);
    return sum;
}

JobBoard* create_job_board() {
    void* memory = mmap(nullptr, sizeof(JobBoard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    return new (memory) JobBoard();
}

void destroy_job_board(JobBoard* board) {
    if (board == nullptr) return;
    board->~JobBoard();
    munmap(board, sizeof(JobBoard));
}
