#!/bin/bash
# Frame times of the live show, scene by scene: the show itself (window,
# main loop, multisampled picture, present and frame pacing) run over each
# scene's window with --start and --frame-times, and stopped just after the
# window ends. Prints, per scene, the mean and the 99th percentile of the
# frame times (ms) of the frames it is drawn in, and the same over the whole
# show, for each --samples value asked for.
#
#   bench/frame_times/live_scenes.sh [--build DIR] [--size WxH] [--samples "0 4"]
#                                    [--rounds N] [--scenes "3 11 12"] [--keep DIR]
#   bench/frame_times/live_scenes.sh --records DIR [--samples "0 4"] [--scenes ...]
#
# With several --samples values the runs interleave: every scene window is
# run once per value, one after the other, and the next round runs them in
# the opposite order (A B, B A, ...), so a change in the machine's load
# falls on all of them alike. --scenes picks scenes by their row in the
# timeline (1 to 13; default all). Without DISPLAY a private Xvfb is
# started. LP_NUM_THREADS (Mesa's llvmpipe) and other settings of the
# renderer pass through the environment. --keep DIR keeps the records;
# --records DIR prints the figures of records kept before (of several runs
# together, their files named apart by round) without running the show.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$here/build
size=1024x768
samples_values="0"
rounds=1
scene_rows="1 2 3 4 5 6 7 8 9 10 11 12 13"
keep=
records_only=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --samples) samples_values=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --scenes) scene_rows=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --records) keep=$2; records_only=1; shift 2 ;;
    *) sed -n '2,23p' "$0" >&2; exit 2 ;;
  esac
done
show="$build/shell/nolvemarisca"
[ -n "$records_only" ] || [ -x "$show" ] || { echo "live_scenes.sh: build nolvemarisca first ($show)" >&2; exit 1; }
work=$(mktemp -d)
records=${keep:-$work}
mkdir -p "$records"

# The timeline: name, first and last millisecond of each window.
names=("title" "tumbling solids" "echo stack" "newton grid" "lorenz sphere" "rossler chords" "aggregate"
  "greetings" "helix strands" "streak flow" "trees" "fractals" "streak swarm")
starts=(0 27000 40000 66000 93000 105000 119000 132000 145000 159000 171000 198500 225000)
ends=(29000 40000 66000 94000 106000 120000 132000 145000 159000 172000 199000 225000 244000)

xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "$records_only" ] && [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 170 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    break
  done
fi

# last_time FILE: the show time of the last line written so far.
last_time() { awk -F'\t' '!/^#/ { t = $1 } END { print t + 0 }' "$1"; }

# run_window ROW SAMPLES FILE: the show from the window's start until a
# frame past its end has been written (or 60 s more than the window lasts).
run_window() {
  local row=$1 samples=$2 file=$3
  local start=${starts[row - 1]} end=${ends[row - 1]}
  local limit=$(((end - start) / 1000 + 60))
  "$show" --no-dialog --windowed --no-music --size "$size" --samples "$samples" --start "$start" \
    --frame-times "$file" 2>/dev/null &
  local pid=$! waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$(last_time "$file" 2>/dev/null || echo 0)" -le "$end" ] &&
    [ $waited -lt $((limit * 5)) ]; do
    sleep 0.2
    waited=$((waited + 1))
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || true
}

order=($samples_values)
[ -n "$records_only" ] && rounds=0
[ -n "$records_only" ] || echo "live frame times at $size, LP_NUM_THREADS=${LP_NUM_THREADS:-(default)}; load before: $(uptime | sed 's/.*load/load/')"
for ((round = 1; round <= rounds; round++)); do
  for row in $scene_rows; do
    for samples in "${order[@]}"; do
      run_window "$row" "$samples" "$records/scene$row-samples$samples-round$round.txt"
    done
  done
  # The next round runs the values in the opposite order.
  reversed=()
  for ((i = ${#order[@]} - 1; i >= 0; i--)); do reversed+=("${order[i]}"); done
  order=("${reversed[@]}")
done
[ -n "$records_only" ] || echo "load after: $(uptime | sed 's/.*load/load/')"

# stats: frame times on stdin, one a line; prints "mean p99 count".
stats() {
  sort -g | awk '{ v[NR] = $1; sum += $1 }
    END { if (NR == 0) { print "- - 0"; exit }
          i = int(NR * 0.99 + 0.999999); if (i > NR) i = NR; if (i < 1) i = 1
          printf "%.1f %.1f %d\n", sum / NR, v[i], NR }'
}

# frames ROW SAMPLES: the frame times of the frames the scene is drawn in,
# from its own runs.
frames() {
  local name=${names[$1 - 1]}
  cat "$records"/scene"$1"-samples"$2"-round*.txt |
    awk -F'\t' -v name="$name" '!/^#/ { n = split($3, s, ", "); for (i = 1; i <= n; i++) if (s[i] == name) print $2 }'
}

header=$(printf '%-16s' "scene")
for samples in $samples_values; do header+=$(printf ' | %-20s' "samples $samples: mean p99 n"); done
echo "$header"
for row in $scene_rows; do
  line=$(printf '%-16s' "${names[row - 1]}")
  for samples in $samples_values; do
    read -r mean p99 count < <(frames "$row" "$samples" | stats)
    line+=$(printf ' | %7s %7s %6s' "$mean" "$p99" "$count")
  done
  echo "$line"
done
line=$(printf '%-16s' "whole show")
for samples in $samples_values; do
  read -r mean p99 count < <(for row in $scene_rows; do frames "$row" "$samples"; done | stats)
  line+=$(printf ' | %7s %7s %6s' "$mean" "$p99" "$count")
done
echo "$line"
