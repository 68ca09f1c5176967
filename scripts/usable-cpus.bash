# Sourced by the set-up and CI scripts.
#   usable_cpus   prints the CPUs this process may use: those of its
#                 affinity mask (nproc), fewer where its cgroup's CPU quota
#                 (v2 cpu.max, v1 cpu.cfs_quota_us) allows less time.
usable_cpus() {
  local cpus quota period group
  cpus=$(nproc 2>/dev/null || echo 1)
  group=$(sed -n 's/^0:://p' /proc/self/cgroup 2>/dev/null)
  if [ -r "/sys/fs/cgroup$group/cpu.max" ]; then
    read -r quota period <"/sys/fs/cgroup$group/cpu.max"
  else
    group=$(sed -n 's/^[0-9]*:\([^:]*,\)\{0,1\}cpu\(,[^:]*\)\{0,1\}://p' /proc/self/cgroup 2>/dev/null)
    quota=$(cat "/sys/fs/cgroup/cpu$group/cpu.cfs_quota_us" 2>/dev/null || echo -1)
    period=$(cat "/sys/fs/cgroup/cpu$group/cpu.cfs_period_us" 2>/dev/null || echo 100000)
  fi
  if [[ "$quota" =~ ^[0-9]+$ ]] && [[ "$period" =~ ^[0-9]+$ ]] && [ "$quota" -gt 0 ] && [ "$period" -gt 0 ]; then
    local by_quota=$(((quota + period - 1) / period))
    [ "$by_quota" -lt "$cpus" ] && cpus=$by_quota
  fi
  echo "$cpus"
}

# nolv_jobs: NOLV_JOBS if set (a whole number, at least 1), else usable_cpus.
nolv_jobs() {
  local jobs=${NOLV_JOBS:-}
  if [ -z "$jobs" ]; then
    usable_cpus
  elif [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "$jobs"
  else
    echo "${0##*/}: NOLV_JOBS must be a whole number from 1, not '$jobs'" >&2
    return 2
  fi
}
