#!/bin/bash
# The pictures of the show stay the same bytes: stills at the contact
# sheet's thirteen times and twenty more across the show (overlaps of two
# scenes, window boundaries, early and late moments of the heavy scenes), at
# the show's two sizes and the capture's default 60 fps, compared with the
# pixel digests in capture_stills_digests.txt.
#   capture_stills_digests.sh            compare
#   capture_stills_digests.sh --record   rewrite the table from this build
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
table="$here/capture_stills_digests.txt"
command -v convert >/dev/null || { echo "ImageMagick's convert is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

contact_sheet=(16000 34000 53000 76000 100000 113000 128000 139000 153000 166000 190000 212000 235000)
more=(4350 28000 38500 40150 41000 47000 60000 70000 88000 93500
  105500 118000 119500 143000 171500 180000 198700 205000 220000 240000)
times=$(IFS=,; echo "${contact_sheet[*]},${more[*]}")
sizes=(1024x768 1280x1024)

# Both sizes at once, each capture with half of the renderer's threads.
for size in "${sizes[@]}"; do
  mkdir "$work/$size"
  LP_NUM_THREADS=${LP_NUM_THREADS:-4} "$capture" -q --png-at "$times" --png-dir "$work/$size" --size "$size" &
done
failed=0
for _ in "${sizes[@]}"; do wait -n || failed=1; done
[ "$failed" = 0 ] || { echo "a capture failed"; exit 1; }

# One line per still: size, show time, SHA-256 of its RGBA pixels.
for size in "${sizes[@]}"; do
  for ms in $(echo "$times" | tr , '\n' | sort -n); do
    digest=$(convert "$work/$size/frame-$ms.png" -depth 8 rgba:- | sha256sum | cut -d' ' -f1)
    echo "$size $ms $digest"
  done
done >"$work/digests"

if [ "${1:-}" = --record ]; then
  cp "$work/digests" "$table"
  echo "recorded $(wc -l <"$table") digests in $table"
  exit 0
fi
if ! diff "$table" "$work/digests" >"$work/diff"; then
  echo "stills that changed (< recorded, > now):"
  grep '^[<>]' "$work/diff"
  exit 1
fi
echo "capture stills digests: $(wc -l <"$table") stills unchanged"
