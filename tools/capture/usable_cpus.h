#pragma once
// The CPUs this process may use, as a default for how much to start: those
// of its affinity mask (taskset, a container's cpuset), fewer where its
// cgroup's CPU quota allows less time than that. Never the machine's count
// alone: under `taskset -c 0-1` on a large machine that would start many
// times the work two CPUs can do.
#include <string_view>

// At least 1.
int usable_cpus();

// The whole CPUs a cgroup v2 cpu.max line ("QUOTA PERIOD", or "max PERIOD"
// for no limit) allows, rounded up; 0 for no limit or a line it cannot read.
int cpus_of_quota(std::string_view cpu_max);
