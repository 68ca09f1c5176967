#pragma once
// Work that splits into independent pieces, spread over helper threads
// when some have been started (the capture tool's warm-up does), else run
// on the calling thread. The pieces must not depend on each other: each
// runs the same code on its own share, so the results are the same however
// the range is split.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class ParallelHelpers {
public:
    ParallelHelpers() = default;
    ParallelHelpers(const ParallelHelpers&) = delete;
    ParallelHelpers& operator=(const ParallelHelpers&) = delete;
    ~ParallelHelpers();

    // Helper threads beside the caller's: threads - 1 of them (none for 1
    // or less). Call from one thread, not while range runs.
    void start(int threads);
    void stop();
    bool running() const { return !threads_.empty(); }

    // body(context, begin, end) over [0, count), in pieces; returns when all
    // are done. Each thread takes pieces one at a time while some are left,
    // so threads kept from a core by other work hold the others up little.
    void range(int count, void (*body)(void* context, int begin, int end), void* context);

private:
    struct Job {
        void (*body)(void*, int, int) = nullptr;
        void* context = nullptr;
        int count = 0;
        int chunks = 0;
    };

    void run(const Job& job);
    void take_chunks(const Job& job, unsigned generation);
    void serve(unsigned seen);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Job job_;
    unsigned generation_ = 0;
    std::atomic<std::uint64_t> next_claim_{0};  // generation << 32 | next chunk
    std::atomic<int> finished_chunks_{0};
    bool quit_ = false;
};
