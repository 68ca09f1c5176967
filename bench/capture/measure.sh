#!/bin/bash
# Capture speed on this machine's renderer (Mesa's software one without a
# GPU), at the show's 1024x768 and 60 fps, side by side in one run:
#   - show seconds per wall second of a serial capture (--jobs 1), of a
#     parallel one (--jobs N, default: the tool's own choice), and of the
#     renderer alone (every frame drawn in full, nothing written);
#   - the wall time of a still at 10 s and at 240 s (the fast warm-up).
#   bench/capture/measure.sh [BUILD_DIR] [TO_MS] [mkv|mp4] [SUPERSAMPLE] [JOBS]
# Every frame is drawn at SUPERSAMPLE times its size (default 2, the
# capture's own).
# Videos go from 0 to TO_MS (default 245000, the whole show) into a
# temporary folder, or into MEASURE_KEEP (a folder) when that is set, to
# compare them afterwards. The machine's load is printed with the figures:
# other work on it slows every one of them.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
to=${2:-245000}
kind=${3:-mkv}
supersample=${4:-2}
jobs=${5:-}
capture="$build/tools/capture/nolvemarisca-capture"
[ -x "$capture" ] || { echo "measure.sh: build nolvemarisca-capture first ($capture)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
videos=${MEASURE_KEEP:-$work}

# seconds COMMAND...: runs it quietly and prints its wall time.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" --supersample "$supersample" -q 2>"$work/log" || { tail -1 "$work/log" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}
rate() { awk -v show="$to" -v wall="$1" 'BEGIN { printf "%.3f", show / 1000 / wall }'; }

echo "load before: $(uptime)"
serial=$(seconds "$capture" -o "$videos/serial.$kind" --to "$to" --jobs 1)
parallel_jobs=(); [ -n "$jobs" ] && parallel_jobs=(--jobs "$jobs")
parallel=$(seconds "$capture" -o "$videos/parallel.$kind" --to "$to" "${parallel_jobs[@]}")
renderer=$(seconds "$capture" --png-at "$to" --png-dir "$work" --full-warm-up)
still10=$(seconds "$capture" --png-at 10000 --png-dir "$work")
still240=$(seconds "$capture" --png-at 240000 --png-dir "$work")
echo "load after: $(uptime)"
echo "capture speed, 1024x768 at 60 fps, supersample $supersample, $((to / 1000)) s of show, .$kind, $(nproc) CPUs:"
printf "  serial (--jobs 1):   %s show s per wall s (%.1f s)\n" "$(rate "$serial")" "$serial"
parallel_label="default jobs"; [ -n "$jobs" ] && parallel_label="--jobs $jobs"
printf "  parallel (%s):  %s show s per wall s (%.1f s)\n" "$parallel_label" \
  "$(rate "$parallel")" "$parallel"
printf "  renderer alone:      %s show s per wall s (%.1f s)\n" "$(rate "$renderer")" "$renderer"
printf "  still at 10 s: %.2f s, at 240 s: %.2f s (%.1f times)\n" "$still10" "$still240" \
  "$(echo "$still240 / $still10" | bc -l)"
