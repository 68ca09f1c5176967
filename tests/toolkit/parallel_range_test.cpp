#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "toolkit/parallel_range.h"

namespace {
// Counts how often each index of the range was visited.
void count_visits(void* context, int begin, int end) {
    auto& visits = *static_cast<std::vector<int>*>(context);
    for (int i = begin; i < end; ++i) ++visits[std::size_t(i)];
}

std::vector<int> visits_of(ParallelHelpers& helpers, int count) {
    std::vector<int> visits(std::size_t(count), 0);
    helpers.range(count, count_visits, &visits);
    return visits;
}
}  // namespace

// Every index once, with or without helpers, also when there are fewer
// indices than threads.
TEST(ParallelRange, VisitsEveryIndexOnce) {
    ParallelHelpers helpers;
    for (int threads : {0, 1, 3, 8}) {
        helpers.start(threads);
        for (int count : {1, 2, 7, 1000})
            EXPECT_EQ(visits_of(helpers, count), std::vector<int>(std::size_t(count), 1))
                << count << " indices, " << threads << " threads";
        helpers.stop();
    }
}

// Helpers started again (one frame loop after another in one process) wait
// for a new job: the last one's context no longer exists.
TEST(ParallelRange, RestartedHelpersDoNotRunTheLastJobAgain) {
    ParallelHelpers helpers;
    std::vector<int> first(64, 0);
    helpers.start(4);
    helpers.range(64, count_visits, &first);
    helpers.stop();
    helpers.start(4);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the new helpers are up
    EXPECT_EQ(visits_of(helpers, 16), std::vector<int>(16, 1));
    helpers.stop();
    EXPECT_EQ(first, std::vector<int>(64, 1));
}

// Short jobs one after another, as the warm-up's frames come: each thread
// takes pieces while some are left, and a helper that wakes late for one
// job must take no piece of the next one.
TEST(ParallelRange, ShortJobsInARowVisitEveryIndexOnce) {
    ParallelHelpers helpers;
    helpers.start(8);
    for (int job = 0; job < 2000; ++job) {
        const int count = 1 + job % 97;
        ASSERT_EQ(visits_of(helpers, count), std::vector<int>(std::size_t(count), 1)) << "job " << job;
    }
    helpers.stop();
}
