#!/bin/bash
# nolvemarisca-capture writes the stills asked for, the same bytes on every
# run, upright, and fails clearly on a folder it cannot write.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/a" "$work/b"

"$capture" --png-at 4350,16000 --png-dir "$work/a" 2>"$work/log"
"$capture" --png-at 4350,16000 --png-dir "$work/b" 2>/dev/null
for ms in 4350 16000; do
  test -s "$work/a/frame-$ms.png" || { echo "frame-$ms.png missing"; exit 1; }
  cmp "$work/a/frame-$ms.png" "$work/b/frame-$ms.png"
  [ "$(identify -format '%wx%h' "$work/a/frame-$ms.png")" = 1024x768 ]
done
grep -q "frame 261 at 4350 ms" "$work/log"
grep -q "outline font: Tahoma" "$work/log"
grep -q "frame 960 at 16000 ms" "$work/log"

# At p = 0.15 line 1 stands above the middle of the picture: black pixels
# in the upper half, none in the lower (rows are written top-down).
still="$work/a/frame-4350.png"
upper=$(convert "$still" -crop 1024x384+0+0 +repage -format '%[fx:minima]' info:)
lower=$(convert "$still" -crop 1024x384+0+384 +repage -format '%[fx:minima]' info:)
[ "$upper" = 0 ] || { echo "no black text in the upper half ($upper)"; exit 1; }
[ "$lower" = 1 ] || { echo "unexpected marks in the lower half ($lower)"; exit 1; }

# The overlay adds the show time at the top left.
"$capture" --png-at 1000 --png-dir "$work/a" --size 160x120 --fps 10 --overlay 2>/dev/null
corner=$(convert "$work/a/frame-1000.png" -crop 80x30+0+0 +repage -format '%[fx:minima]' info:)
[ "$corner" = 0 ] || { echo "no overlay at the top left ($corner)"; exit 1; }

# Errors: a missing folder, a bad command line; --help succeeds.
if "$capture" --png-at 0 --png-dir "$work/missing" 2>"$work/err"; then
  echo "missing folder accepted"; exit 1
fi
grep -q "does not exist" "$work/err"
if "$capture" --png-at 245001 --png-dir "$work/a" 2>"$work/err"; then
  echo "time after the show accepted"; exit 1
fi
grep -q "last frame is at 245000 ms" "$work/err"
if "$capture" --png-at soon --png-dir "$work/a" 2>/dev/null; then
  echo "bad time accepted"; exit 1
fi
"$capture" --help | grep -q -- "--png-at"
echo "capture stills: ok"
