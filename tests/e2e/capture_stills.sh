#!/bin/bash
# nolvemarisca-capture writes the stills asked for, the same bytes on every
# run, upright, and fails clearly on a folder it cannot write or a full disk.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
. "$(dirname "${BASH_SOURCE[0]}")/small_disk.bash"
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

# SIGINT, SIGTERM and SIGHUP end a stills run as they end a video: one
# line, a non-zero exit within 2 s; the stills written are whole, none is
# half-written and no temporary file is left.
for sig in INT TERM HUP; do
  mkdir "$work/s$sig"
  "$capture" --png-at 500,244000 --png-dir "$work/s$sig" --size 320x240 --fps 30 2>"$work/err" &
  pid=$!
  for _ in $(seq 600); do [ -e "$work/s$sig/frame-500.png" ] && break; sleep 0.05; done
  sleep 0.2
  sent=$(date +%s%N)
  kill -"$sig" "$pid"
  rc=0; wait "$pid" || rc=$?
  took=$(( ($(date +%s%N) - sent) / 1000000 ))
  [ "$rc" -ne 0 ] || { echo "SIG$sig: an interrupted stills run exits 0"; exit 1; }
  [ "$took" -le 2000 ] || { echo "SIG$sig: took $took ms to end"; exit 1; }
  [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] &&
    grep -q '^nolvemarisca-capture: interrupted at frame [0-9]*$' "$work/err" ||
    { echo "SIG$sig: $(cat "$work/err")"; exit 1; }
  [ "$(ls -A "$work/s$sig")" = frame-500.png ] || { echo "SIG$sig: left $(ls -A "$work/s$sig")"; exit 1; }
  identify "$work/s$sig/frame-500.png" >/dev/null || { echo "SIG$sig: the still is damaged"; exit 1; }
done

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
# grep -c reads the whole text: with -q it may stop reading first, and the
# program writing the rest then ends on SIGPIPE, which pipefail reports.
"$capture" --help | grep -c -- "--png-at" >/dev/null

# A full disk (as root, a 5 MB file system nearly full): one line with the
# reason, exit 1, nothing left.
if mount_small_disk; then
  head -c 5M /dev/zero > "$small/filler" 2>/dev/null || true
  rc=0; "$capture" -q --png-at 0 --png-dir "$small" --size 1024x768 2>"$work/err" || rc=$?
  [ "$rc" = 1 ] || { echo "full disk: exit $rc"; exit 1; }
  [ "$(wc -l < "$work/err")" = 1 ] &&
    grep -q "^nolvemarisca-capture: cannot write $small/frame-0.png: No space left on device$" "$work/err" ||
    { echo "full disk: $(cat "$work/err")"; exit 1; }
  [ "$(ls -A "$small")" = filler ] || { echo "full disk: left $(ls -A "$small")"; exit 1; }
else
  echo "capture stills: no 5 MB file system (needs root and tmpfs); the full disk is in png_writer_test"
fi
echo "capture stills: ok"
