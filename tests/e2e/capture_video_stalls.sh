#!/bin/bash
# A capture never hangs for good: SIGTERM ends it within 2 s while ffmpeg
# has stopped reading, while ffmpeg does not exit after the last frame and
# during start-up, and a full disk ends it on its own; each time with one
# line, a non-zero exit, no file of its own left behind and an earlier
# output as it was. Both containers.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
. "$(dirname "${BASH_SOURCE[0]}")/small_disk.bash"
fail() { echo "FAIL: $*"; exit 1; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
mkdir "$work/bin" "$work/out"

# start_capture CONTAINER ARGS...: over an earlier file in $work/out, in the
# background ($pid), with the fake ffmpeg first on PATH.
start_capture() {
  local container=$1
  shift
  rm -f "$work"/out/* "$work/stalled" "$work/pid"
  earlier=earlier.$container
  printf 'an earlier video' > "$work/out/$earlier"
  PATH="$work/bin:$PATH" "$capture" -o "$work/out/$earlier" "$@" 2>"$work/err" &
  pid=$!
}

# ends NAME LIMIT_MS PATTERN: the capture $pid (sent SIGTERM at $signalled)
# ends within LIMIT_MS, fails, says PATTERN in its one line and leaves the
# output folder as it found it.
ends() {
  local name=$1 limit=$2 pattern=$3 rc=0 took
  for _ in $(seq $((limit / 50 + 40))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  took=$(( $(now_ms) - signalled ))
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "$name: still running $took ms on"; fi
  wait "$pid" || rc=$?
  [ "$took" -le "$limit" ] || fail "$name: took $took ms to end"
  [ "$rc" -ne 0 ] || fail "$name: exit 0"
  [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] || fail "$name: not one message: $(cat "$work/err")"
  grep '^nolvemarisca-capture:' "$work/err" | grep -q -- "$pattern" ||
    fail "$name: the message does not say \"$pattern\": $(grep '^nolvemarisca-capture:' "$work/err")"
  [ "$(ls -A "$work/out")" = "$earlier" ] || fail "$name: left $(ls -A "$work/out")"
  [ "$(cat "$work/out/$earlier")" = "an earlier video" ] || fail "$name: the earlier file changed"
  echo "capture video stalls: $name: ended $took ms after SIGTERM"
}

# stalled NAME SCRIPT ARGS...: a fake ffmpeg runs SCRIPT and then stands
# still; SIGTERM half a second later ends the capture and the fake.
stalled() {
  local name=$1 script=$2 container
  shift 2
  printf '#!/bin/sh\necho $$ > "%s/pid"\n%s\ntouch "%s/stalled"\nexec sleep 600\n' \
    "$work" "$script" "$work" > "$work/bin/ffmpeg"
  chmod +x "$work/bin/ffmpeg"
  for container in mkv mp4; do
    start_capture "$container" "$@"
    for _ in $(seq 600); do [ -e "$work/stalled" ] && break; sleep 0.05; done
    [ -e "$work/stalled" ] || fail "$name: the fake ffmpeg never got there"
    sleep 0.5
    signalled=$(now_ms)
    kill -TERM "$pid"
    ends "$name, .$container" 2000 "interrupted .*$earlier left as it was"
    ! kill -0 "$(cat "$work/pid")" 2>/dev/null || fail "$name: the fake ffmpeg still runs"
  done
}

# ffmpeg that reads a little of each input and then nothing more.
stalled "ffmpeg stops reading" 'head -c 200000 >/dev/null; head -c 1000 <&3 >/dev/null' \
  --to 5000 --size 320x240
# ffmpeg that reads everything and then never exits.
stalled "ffmpeg never exits" 'cat <&3 >/dev/null & cat >/dev/null; wait' --to 500 --size 64x48

# SIGTERM during start-up, the real ffmpeg.
rm "$work/bin/ffmpeg"
for container in mkv mp4; do
  start_capture "$container" --size 320x240
  sleep 0.1
  signalled=$(now_ms)
  kill -TERM "$pid"
  ends "start-up, .$container" 2000 "interrupted .*$earlier left as it was"
done

# A full disk: a 5 MB file system (as root) nearly full already. ffmpeg
# fails, and the capture with it, in one line; the space is free again.
if mount_small_disk; then
  head -c 4M /dev/zero > "$small/filler"
  for container in mkv mp4; do
    rc=0
    began=$(now_ms)
    timeout -s KILL 120 "$capture" -o "$small/full.$container" --size 640x480 2>"$work/err" || rc=$?
    [ "$rc" -ne 137 ] || fail "full disk, .$container: still running after 120 s"
    [ "$rc" -ne 0 ] || fail "full disk, .$container: exit 0"
    [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] || fail "full disk: not one message: $(cat "$work/err")"
    grep -q '^nolvemarisca-capture: .*No space left on device.*full.'"$container"' not written' "$work/err" ||
      fail "full disk, .$container: $(grep '^nolvemarisca-capture:' "$work/err")"
    [ "$(ls -A "$small")" = filler ] || fail "full disk, .$container: left $(ls -A "$small")"
    echo "capture video stalls: full disk, .$container: failed in $(( $(now_ms) - began )) ms"
  done
else
  echo "capture video stalls: no 5 MB file system (needs root and tmpfs); the full disk is in capture_video_errors"
fi
echo "capture video stalls: ok"
