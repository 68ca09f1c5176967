#include "toolkit/parallel_range.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {
struct Job {
    void (*body)(void*, int, int) = nullptr;
    void* context = nullptr;
    int count = 0;
    int pieces = 0;
};

class Helpers {
public:
    ~Helpers() { stop(); }

    // A new helper waits for the job after the last one run: the last job's
    // context is long gone.
    void start(int threads) {
        stop();
        const unsigned last_run = generation_;
        for (int i = 1; i < threads; ++i) threads_.emplace_back([this, i, last_run] { serve(i, last_run); });
    }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        quit_ = false;
    }

    bool running() const { return !threads_.empty(); }

    void run(const Job& job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = job;
            job_.pieces = int(threads_.size()) + 1;
            busy_ = int(threads_.size());
            ++generation_;
        }
        wake_.notify_all();
        run_piece(job_, 0);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
    }

private:
    static void run_piece(const Job& job, int piece) {
        const long begin = long(job.count) * piece / job.pieces;
        const long end = long(job.count) * (piece + 1) / job.pieces;
        if (begin < end) job.body(job.context, int(begin), int(end));
    }

    void serve(int piece, unsigned seen) {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_) return;
                seen = generation_;
                job = job_;
            }
            run_piece(job, piece);
            std::lock_guard<std::mutex> lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Job job_;
    unsigned generation_ = 0;
    int busy_ = 0;
    bool quit_ = false;
};

Helpers helpers;
}  // namespace

void parallel_range(int count, void (*body)(void*, int, int), void* context) {
    if (count <= 0) return;
    if (!helpers.running()) {
        body(context, 0, count);
        return;
    }
    helpers.run(Job{body, context, count, 0});
}

void start_parallel_helpers(int threads) { helpers.start(threads); }
void stop_parallel_helpers() { helpers.stop(); }
