#!/bin/bash
# Each scene's mean frame (scene_windows_bench.cpp) from two builds of the
# scene benchmark, run in turn, A B A B ..., so that both meet the same load
# on the machine; prints each scene's mean over the rounds and the ratio,
# then the same for the drawing thread's CPU time a frame (on llvmpipe the
# thread that sends the geometry, the part other processes' load disturbs
# least).
#   bench/scenes/compare_scenes.sh A_SCENE_BENCH B_SCENE_BENCH [ROUNDS] [FILTER]
# ROUNDS defaults to 3, FILTER (a regular expression of scene names) to all.
set -euo pipefail
a=$1 b=$2 rounds=${3:-3} filter=${4:-.*}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((r = 0; r < rounds; ++r)); do
  for side in a b; do
    "${!side}" --benchmark_filter="BM_scene_window/($filter)/" --benchmark_format=csv 2>/dev/null |
      grep '^"BM_scene_window' | sed "s/^/$side,/" >>"$work/runs"
  done
done
# Lines: side,"BM_scene_window/NAME/iterations:120/real_time",iterations,real_time,cpu_time,...
awk -F, '
  { split($2, part, "/"); name = part[2]; sum[$1, name] += $4; cpu[$1, name] += $5; n[$1, name]++
    if (!(name in seen)) { seen[name] = 1; order[++count] = name } }
  END {
    printf "%-16s %10s %10s %8s %10s %10s %8s\n", "scene", "A ms", "B ms", "A/B", "A cpu ms", "B cpu ms", "A/B"
    for (i = 1; i <= count; ++i) {
      s = order[i]; ma = sum["a", s] / n["a", s]; mb = sum["b", s] / n["b", s]
      ca = cpu["a", s] / n["a", s]; cb = cpu["b", s] / n["b", s]
      printf "%-16s %10.2f %10.2f %8.2f %10.2f %10.2f %8.2f\n", s, ma, mb, ma / mb, ca, cb, ca / cb
    }
  }' "$work/runs"
