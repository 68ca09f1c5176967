#!/usr/bin/env bash
# The whole show through the capture tool built with AddressSanitizer and
# UBSan, leak checks on: 245 s at 320x240 with its sound, as a video. Any
# sanitizer finding, a non-zero exit or a video that is not the whole show
# (pictures and sound) fails; the figures go to stdout.
#
#   bash scripts/capture-under-asan.sh [FPS]      default 10 frames a second
#
# Builds nolvemarisca-capture in build-asan (NOLV_ASAN_DIR overrides), the
# configuration of the asan preset. Needs ffmpeg and ffprobe on PATH.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
asan_dir=${NOLV_ASAN_DIR:-$here/build-asan}
fps=${1:-10}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -le 4 ] || jobs=4

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

say() { echo "== capture-under-asan: $*"; }

# Mesa's DRI driver stays mapped to the leak check at exit, so that what it
# keeps is named (and suppressed) rather than "<unknown module>".
driver=
for f in /usr/lib/*/dri/swrast_dri.so /usr/lib/dri/swrast_dri.so; do
  [ -e "$f" ] && { driver=$f; break; }
done

cmake -S "$here" -B "$asan_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLV_BENCH=OFF -DNOLV_SANITIZE=ON >/dev/null
cmake --build "$asan_dir" -j "$jobs" --target nolvemarisca-capture >/dev/null
capture=$asan_dir/tools/capture/nolvemarisca-capture

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
video=$out/show.mp4
say "the whole show at 320x240, $fps fps, with sound, under ASan + UBSan + LeakSanitizer"
start=$SECONDS
rc=0
LD_PRELOAD=$driver /usr/bin/time -f '%M' -o "$out/rss" \
  "$capture" -o "$video" --size 320x240 --fps "$fps" 2>"$out/log" || rc=$?
took=$((SECONDS - start))

findings=$(grep -cE 'Sanitizer|runtime error:' "$out/log" || true)
if [ "$rc" -ne 0 ] || [ "$findings" -ne 0 ]; then
  tail -n 80 "$out/log"
  say "FAILED: exit code $rc, $findings sanitizer lines"
  exit 1
fi
duration() { ffprobe -v error -select_streams "$1" -show_entries stream=duration -of csv=p=0 "$video"; }
frames=$(ffprobe -v error -select_streams v -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$video")
pictures=$(duration v)
sound=$(duration a)
for s in "$pictures" "$sound"; do
  awk -v s="$s" 'BEGIN { exit !(s >= 244.9 && s <= 245.1) }' ||
    { say "FAILED: the video lasts $pictures s (pictures), $sound s (sound), not 245 s"; exit 1; }
done
[ "$frames" -eq $((245 * fps)) ] || { say "FAILED: $frames frames, not $((245 * fps))"; exit 1; }
say "$frames frames ($pictures s) and $sound s of sound in $took s, peak RSS $(( $(cat "$out/rss") / 1024 )) MB," \
  "$(( $(stat -c %s "$video") / 1024 )) KiB; no sanitizer finding, no leak"
