#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <vector>

#include "platform/offscreen_gl.h"
#include "tools/capture/frame_loop.h"

// A worker of a parallel capture takes whichever piece is next when it is
// free, so what it drew before a piece, and the gap it warms up across to
// reach it, change from run to run. The frames of the piece must not.
namespace {
struct Span {
    std::int64_t begin, end;
};

// Wants the frames of the spans (in order, apart) and keeps a hash of each.
class SpanSink : public FrameSink {
public:
    explicit SpanSink(std::vector<Span> spans) : spans_(std::move(spans)) {}

    bool claim(std::int64_t frame, std::int32_t) override {
        if (finished() || frame < spans_[next_].begin) return false;
        if (frame + 1 >= spans_[next_].end) ++next_;
        return true;
    }
    bool take(std::int64_t frame, std::int32_t, const std::uint8_t* rgba, int width, int height,
              std::string*) override {
        std::uint64_t hash = 14695981039346656037ull;
        for (std::size_t i = 0; i < std::size_t(width) * height * 4; ++i) hash = (hash ^ rgba[i]) * 1099511628211ull;
        hashes[frame] = hash;
        return true;
    }
    bool finished() const override { return next_ >= spans_.size(); }
    std::int64_t next_wanted(std::int64_t frame) const override {
        return finished() ? frame : std::max(frame, spans_[next_].begin);
    }

    std::map<std::int64_t, std::uint64_t> hashes;

private:
    std::vector<Span> spans_;
    std::size_t next_ = 0;
};

// Draws the spans in a process of its own, as a worker does: the show's
// generators and scene data start from where they are at load.
std::map<std::int64_t, std::uint64_t> draw_spans(const std::vector<Span>& spans) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        OffscreenGL gl;
        std::string error;
        FrameLoopSettings settings;
        settings.progress = false;
        SpanSink sink(spans);
        if (!gl.create(40, 30, &error) || !run_frame_loop(gl, settings, sink, &error)) _exit(1);
        for (const auto& entry : sink.hashes)
            if (write(fds[1], &entry, sizeof entry) != ssize_t(sizeof entry)) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    std::map<std::int64_t, std::uint64_t> hashes;
    std::pair<std::int64_t, std::uint64_t> entry;
    while (read(fds[0], &entry, sizeof entry) == ssize_t(sizeof entry)) hashes.insert(entry);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the drawing process failed";
    return hashes;
}

std::int64_t frame_at(std::int32_t ms) { return first_frame_at(ms, 60); }
}  // namespace

// Pieces at the edges and inside the windows of the scenes that carry
// state (echo stack, streak flow, fractals with its four quarters, streak
// swarm), reached once straight from the piece before and once with other
// pieces drawn in between: in the middle of the gap and right up to the
// piece.
TEST(WarmUpAcrossPieces, APieceIsTheSameWhateverWasDrawnBefore) {
    const std::int32_t starts_ms[] = {40000,  52000,  65980,  159000, 165000, 171980, 198600, 202000,
                                      205125, 206266, 211750, 215000, 218375, 224950, 225000, 236000};
    std::vector<Span> pieces, with_others;
    std::int64_t previous_end = 0;
    for (std::int32_t ms : starts_ms) {
        const Span piece{frame_at(ms), frame_at(ms) + 3};
        const std::int64_t middle = (previous_end + piece.begin) / 2;
        if (middle > previous_end + 2) with_others.push_back({middle - 2, middle});
        const std::int64_t lead_in = std::max(previous_end, piece.begin - 4);
        if (lead_in < piece.begin) with_others.push_back({lead_in, piece.begin});
        with_others.push_back(piece);
        pieces.push_back(piece);
        previous_end = piece.end;
    }
    const auto alone = draw_spans(pieces);
    const auto among_others = draw_spans(with_others);
    ASSERT_EQ(alone.size(), pieces.size() * 3);
    for (const auto& [frame, hash] : alone) {
        ASSERT_EQ(among_others.count(frame), 1u) << frame;
        EXPECT_EQ(among_others.at(frame), hash) << "frame " << frame << " at " << frame_time_ms(frame, 60) << " ms";
    }
}
