#!/bin/bash
# Capture speed: how many seconds of the show nolvemarisca-capture turns into
# a video per second of wall time, at the show's 1024x768 and 60 fps, with
# the music, on this machine's renderer (Mesa's software one without a GPU).
#   bench/capture/measure.sh [BUILD_DIR] [TO_MS] [FILE.mp4|FILE.mkv] [SUPERSAMPLE]
# Captures the show from 0 to TO_MS (default 245000, the whole show) into a
# temporary file unless one is named (an empty name is none), each frame
# drawn at SUPERSAMPLE times its size (default 2, the capture's own), and
# prints the figure.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
to=${2:-245000}
capture="$build/tools/capture/nolvemarisca-capture"
[ -x "$capture" ] || { echo "measure.sh: build nolvemarisca-capture first ($capture)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
output=${3:-$work/show.mp4}
supersample=${4:-2}

start=$(date +%s.%N)
"$capture" -o "$output" --to "$to" --size 1024x768 --fps 60 --supersample "$supersample" 2>"$work/log" ||
  { tail -1 "$work/log" >&2; exit 1; }
end=$(date +%s.%N)
tail -2 "$work/log" >&2
awk -v show="$to" -v a="$start" -v b="$end" -v cpus="$(nproc)" -v n="$supersample" 'BEGIN {
  wall = b - a
  printf "capture speed: %.3f show seconds per wall second (%.1f s of show in %.1f s, 1024x768 at 60 fps, supersample %d, %d CPUs)\n",
         show / 1000 / wall, show / 1000, wall, n, cpus
}'
