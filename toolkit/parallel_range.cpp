#include "toolkit/parallel_range.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// Each thread takes several chunks of a job, one at a time, so that the
// threads that get a core do the work of those that do not.
constexpr int chunks_per_thread = 4;
}  // namespace

ParallelHelpers::~ParallelHelpers() { stop(); }

// A new helper waits for the job after the last one run: the last job's
// context is long gone.
void ParallelHelpers::start(int threads) {
    stop();
    const unsigned last_run = generation_;
    for (int i = 1; i < threads; ++i) threads_.emplace_back([this, last_run] { serve(last_run); });
}

void ParallelHelpers::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    quit_ = false;
}

void ParallelHelpers::run(const Job& job) {
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = job;
        job_.chunks = std::min(job.count, int(threads_.size() + 1) * chunks_per_thread);
        generation = ++generation_;
        finished_chunks_ = 0;
        next_claim_ = std::uint64_t(generation) << 32;
    }
    wake_.notify_all();
    take_chunks(job_, generation);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return finished_chunks_ == job_.chunks; });
}

// Runs chunks of the job of this generation until none is left. A helper
// that comes late, when a later job has begun, takes nothing: a claim names
// the generation it is for.
void ParallelHelpers::take_chunks(const Job& job, unsigned generation) {
    for (;;) {
        std::uint64_t claim = next_claim_.load();
        do {
            if (unsigned(claim >> 32) != generation || int(claim & 0xffffffffu) >= job.chunks) return;
        } while (!next_claim_.compare_exchange_weak(claim, claim + 1));
        const long chunk = long(claim & 0xffffffffu);
        const long begin = long(job.count) * chunk / job.chunks;
        const long end = long(job.count) * (chunk + 1) / job.chunks;
        if (begin < end) job.body(job.context, int(begin), int(end));
        if (finished_chunks_.fetch_add(1) + 1 == job.chunks) {
            std::lock_guard<std::mutex> lock(mutex_);  // the caller waits under it
            done_.notify_one();
        }
    }
}

void ParallelHelpers::serve(unsigned seen) {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
            job = job_;
        }
        take_chunks(job, seen);
    }
}

void ParallelHelpers::range(int count, void (*body)(void*, int, int), void* context) {
    if (count <= 0) return;
    if (!running()) {
        body(context, 0, count);
        return;
    }
    run(Job{body, context, count, 0});
}
