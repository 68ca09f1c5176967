#!/bin/bash
# nolvemarisca-capture --jobs N: the span drawn by N workers in pieces and
# joined without encoding again gives the very video one process makes
# (.mkv: every frame and sample, by ffmpeg's framemd5; .mp4: frame count,
# durations and the samples of the sound). An interrupted or failing
# parallel capture ends every worker, leaves neither pieces nor output, and
# exits non-zero with one line naming the cause.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
framemd5() { ffmpeg -loglevel error -i "$1" -map 0 -f framemd5 -; }
streams() {
  ffprobe -v error -count_frames -of compact \
    -show_entries stream=codec_type,nb_read_frames,duration_ts,time_base,start_time "$1"
}
samples() { ffmpeg -loglevel error -i "$1" -map 0:a -f s16le - | md5sum; }
# Neither the pieces' folder nor the unfinished video's hidden file is left.
no_pieces() { [ -z "$(ls -A "$work" | grep '^\.')" ] || fail "left behind: $(ls -A "$work")"; }

# Across the streak flow, the trees and the fractals (scenes that carry
# state from frame to frame), in pieces that start where others left off
# and pieces that need a warm-up first.
span=(--from 170500 --to 199500 --size 96x72 --fps 20)
"$capture" -o "$work/serial.mkv" "${span[@]}" --jobs 1 -q
"$capture" -o "$work/parallel.mkv" "${span[@]}" --jobs 3 2>"$work/log"
grep -q "3 workers" "$work/log" || fail "not run by 3 workers: $(cat "$work/log")"
grep -q "ETA" "$work/log" || fail "no progress with an ETA: $(cat "$work/log")"
[ "$(framemd5 "$work/serial.mkv" | md5sum)" = "$(framemd5 "$work/parallel.mkv" | md5sum)" ] ||
  fail ".mkv frames or sound differ from the serial capture"
[ "$(framemd5 "$work/parallel.mkv" | grep -c '^0,')" = 580 ] || fail "not 580 frames"
no_pieces

mp4=(--from 1000 --to 13500 --size 96x72 --fps 20)
"$capture" -o "$work/serial.mp4" "${mp4[@]}" --jobs 1 -q
"$capture" -o "$work/parallel.mp4" "${mp4[@]}" --jobs 2 -q
[ "$(streams "$work/serial.mp4")" = "$(streams "$work/parallel.mp4")" ] ||
  fail ".mp4 streams differ: $(streams "$work/serial.mp4") / $(streams "$work/parallel.mp4")"
[ "$(samples "$work/serial.mp4")" = "$(samples "$work/parallel.mp4")" ] || fail ".mp4 sound differs"
no_pieces

# expect_failure PATTERN COMMAND...: non-zero exit, one message line that matches.
expect_failure() {
  local pattern=$1; shift
  local rc=0
  "$@" 2>"$work/err" || rc=$?
  [ "$rc" -ne 0 ] || fail "exit 0 from: $*"
  [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] || fail "not one message: $(cat "$work/err")"
  grep '^nolvemarisca-capture:' "$work/err" | grep -q -- "$pattern" ||
    fail "message does not say \"$pattern\": $(cat "$work/err")"
}
long=(--from 150000 --size 96x72 --fps 20 --jobs 3)

# A signal to the capture while its workers draw: all of them end.
for signal in INT TERM; do
  "$capture" -o "$work/stopped.mkv" "${long[@]}" 2>"$work/err" &
  pid=$!
  for _ in $(seq 100); do [ "$(pgrep -c -P "$pid")" -ge 3 ] && break; sleep 0.1; done
  workers=$(pgrep -P "$pid" | tr '\n' ' ')
  sleep 1
  kill -"$signal" "$pid"
  rc=0; wait "$pid" || rc=$?
  [ "$rc" -ne 0 ] || fail "SIG$signal: exit 0"
  [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] || fail "SIG$signal: $(cat "$work/err")"
  grep -q "^nolvemarisca-capture: interrupted" "$work/err" || fail "SIG$signal: $(cat "$work/err")"
  for w in $workers; do ! kill -0 "$w" 2>/dev/null || fail "SIG$signal: worker $w still runs"; done
  [ ! -e "$work/stopped.mkv" ] || fail "SIG$signal: the output was left"
  no_pieces
done

# A worker that fails: its ffmpeg refuses the third piece.
mkdir "$work/bin"
cat > "$work/bin/ffmpeg" <<SH
#!/bin/sh
case "\$*" in *piece-0002*) echo "Invalid argument" >&2; exit 1 ;; esac
exec $(command -v ffmpeg) "\$@"
SH
chmod +x "$work/bin/ffmpeg"
expect_failure "ffmpeg .*Invalid argument" env PATH="$work/bin:$PATH" \
  "$capture" -o "$work/failed.mkv" "${long[@]}"
[ ! -e "$work/failed.mkv" ] || fail "the output of a failed worker was left"
no_pieces

# A full disk: every write to /dev/full fails with ENOSPC.
ln -s /dev/full "$work/full.mkv"
expect_failure "No space left on device" "$capture" -o "$work/full.mkv" --from 200000 --to 230000 \
  --size 96x72 --fps 20 --jobs 2
no_pieces

# --jobs wants a number and belongs to a video.
rc=0; "$capture" -o "$work/x.mkv" --jobs many 2>/dev/null || rc=$?
[ "$rc" = 2 ] || fail "--jobs many: exit $rc"
rc=0; "$capture" --png-at 0 --png-dir "$work" --jobs 2 2>/dev/null || rc=$?
[ "$rc" = 2 ] || fail "--jobs with stills: exit $rc"
echo "capture parallel: ok"
