#!/bin/bash
# A capture larger than the show's own sizes has the show's look: its line
# widths and point sizes grow with the picture's height over 768, and its
# points and depth-tested lines are the plain picture's ones scaled up, not the
# renderer's own large ones, so a 4096x3072 still, box-filtered to
# 1024x768, carries the ink (one minus the mean grey level) of the
# 1024x768 picture, within 10 %, at each contact-sheet time.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
command -v convert >/dev/null || { echo "ImageMagick's convert is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

times=16000,34000,53000,76000,100000,113000,128000,139000,153000,166000,190000,212000,235000
mkdir "$work/plain" "$work/large"
# Both captures at once, each with two of the renderer's threads.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
"$capture" -q --png-at "$times" --png-dir "$work/plain" --size 1024x768 &
"$capture" -q --png-at "$times" --png-dir "$work/large" --size 4096x3072
wait $! || fail "the 1024x768 capture failed"

ink() { convert "$1" -alpha off -scale 1024x768 -format '%[fx:1-mean]' info:; }
failures=0
printf '%8s %9s %9s %7s\n' ms 1024x768 4096x3072 ratio
for t in ${times//,/ }; do
  plain=$(ink "$work/plain/frame-$t.png")
  large=$(ink "$work/large/frame-$t.png")
  verdict=$(awk -v p="$plain" -v l="$large" 'BEGIN {
      printf "%9.5f %9.5f %7.3f ", p, l, l / p
      print (l / p >= 0.9 && l / p <= 1.1) ? "ok" : "off"
    }')
  printf '%8s %s\n' "$t" "$verdict"
  case $verdict in *"ok") ;; *) failures=$((failures + 1)) ;; esac
done
[ "$failures" -eq 0 ] || fail "$failures stills off the show's ink"
echo "capture large ink: ok"
