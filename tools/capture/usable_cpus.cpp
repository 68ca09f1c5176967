#include "tools/capture/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <thread>

namespace {
int affinity_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return int(std::thread::hardware_concurrency());
    return CPU_COUNT(&set);
}

// This process's cgroup in one hierarchy of /proc/self/cgroup
// ("ID:CONTROLLERS:PATH"): the v2 one for "", else the v1 one that holds
// the controller; "" if there is none.
std::string own_cgroup(std::string_view controller) {
    std::ifstream file("/proc/self/cgroup");
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        const std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
        const bool v2 = line.compare(0, first, "0") == 0 && second == first + 1;
        if (controller.empty() ? v2 : controllers.find("," + std::string(controller) + ",") != std::string::npos)
            return line.substr(second + 1);
    }
    return "";
}

std::string first_line(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The tightest quota in the cgroup at mount + group and those above it: a
// container sees its own cgroup as the root. 0 for none.
template <typename ReadQuota>
int tightest_quota(const std::string& mount, std::string group, ReadQuota read_quota) {
    int tightest = 0;
    for (;;) {
        const int cpus = cpus_of_quota(read_quota(mount + group));
        if (cpus > 0) tightest = tightest == 0 ? cpus : std::min(tightest, cpus);
        if (group.empty()) return tightest;
        const std::size_t slash = group.find_last_of('/');
        group.erase(slash == std::string::npos ? 0 : slash);  // "/a/b" -> "/a" -> ""
    }
}

int quota_cpus() {
    const auto v2 = [](const std::string& dir) { return first_line(dir + "/cpu.max"); };
    const auto v1 = [](const std::string& dir) {
        return first_line(dir + "/cpu.cfs_quota_us") + " " + first_line(dir + "/cpu.cfs_period_us");
    };
    int tightest = 0;
    const std::string unified = own_cgroup("");
    const std::string cpu = own_cgroup("cpu");
    for (const int cpus :
         {tightest_quota("/sys/fs/cgroup", unified, v2), tightest_quota("/sys/fs/cgroup/unified", unified, v2),
          tightest_quota("/sys/fs/cgroup/cpu", cpu, v1)})
        if (cpus > 0) tightest = tightest == 0 ? cpus : std::min(tightest, cpus);
    return tightest;
}
}  // namespace

int cpus_of_quota(std::string_view cpu_max) {
    const std::size_t space = cpu_max.find(' ');
    if (space == std::string_view::npos) return 0;
    const std::string_view quota_text = cpu_max.substr(0, space), period_text = cpu_max.substr(space + 1);
    long long quota = 0, period = 0;
    if (std::from_chars(quota_text.data(), quota_text.data() + quota_text.size(), quota).ec != std::errc{}) return 0;
    if (std::from_chars(period_text.data(), period_text.data() + period_text.size(), period).ec != std::errc{})
        return 0;
    if (quota <= 0 || period <= 0) return 0;
    return int(std::min<long long>((quota + period - 1) / period, 1 << 16));
}

int usable_cpus() {
    const int cpus = std::max(1, affinity_cpus());
    const int quota = quota_cpus();
    return quota > 0 ? std::min(cpus, quota) : cpus;
}
