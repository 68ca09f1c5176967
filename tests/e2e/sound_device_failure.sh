#!/usr/bin/env bash
# A sound driver that cannot open ends the start-up with a clear message.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
start_xvfb || exit 1
log=$(mktemp)
trap 'rm -f "$log"' RETURN
SDL_AUDIODRIVER=no-such-driver timeout 60 "$bin/shell/nolvemarisca" --no-dialog --windowed --music >"$log" 2>&1 </dev/null &
pid=$!
# Where a display exists the failure is also shown in a message box, which
# waits for the viewer: answer it.
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  # The box is a short top-level window; its OK button sits centred near
  # the bottom.
  xwininfo -root -tree 2>/dev/null | awk '/Nolvemarisca/ && $2 !~ /"nolvemarisca"/ {print $1}' |
  while read -r box; do
    eval "$(xdotool getwindowgeometry --shell "$box" 2>/dev/null)" || continue
    [ "${HEIGHT:-0}" -lt 200 ] || continue
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 25)) click 1 2>/dev/null || true
  done
  sleep 0.2
done
rc=0; wait "$pid" || rc=$?
out=$(cat "$log")
[ "$rc" -ne 0 ] || { echo "expected a non-zero exit, got 0"; exit 1; }
echo "$out" | grep -q "sound device" || { echo "message does not name the sound device: $out"; exit 1; }
echo "$out" | grep -qi "music" || { echo "message does not say how to run without music: $out"; exit 1; }
echo "ok: $out"
