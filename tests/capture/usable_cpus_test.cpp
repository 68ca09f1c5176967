// The CPU quota of a cgroup as whole CPUs, and the count a capture starts from.
#include "tools/capture/usable_cpus.h"

#include <gtest/gtest.h>
#include <sched.h>

TEST(CpusOfQuota, RoundsTheQuotaUpToWholeCpus) {
    EXPECT_EQ(cpus_of_quota("200000 100000"), 2);
    EXPECT_EQ(cpus_of_quota("150000 100000"), 2);
    EXPECT_EQ(cpus_of_quota("50000 100000"), 1);
    EXPECT_EQ(cpus_of_quota("100000 100000"), 1);
}

TEST(CpusOfQuota, NoLimitOrAnUnreadableLineIsZero) {
    EXPECT_EQ(cpus_of_quota("max 100000"), 0);
    EXPECT_EQ(cpus_of_quota("-1 100000"), 0);  // cgroup v1 cfs_quota_us, no limit
    EXPECT_EQ(cpus_of_quota(""), 0);
    EXPECT_EQ(cpus_of_quota("100000"), 0);
    EXPECT_EQ(cpus_of_quota("100000 0"), 0);
}

// The affinity mask bounds the count: one CPU allowed gives one.
TEST(UsableCpus, FollowsTheAffinityMask) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_LE(usable_cpus(), CPU_COUNT(&before));
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int cpus = usable_cpus();
    sched_setaffinity(0, sizeof before, &before);
    EXPECT_EQ(cpus, 1);
}
