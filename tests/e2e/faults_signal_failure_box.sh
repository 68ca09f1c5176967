#!/usr/bin/env bash
# SIGTERM while the start-up failure box waits for the viewer ends the
# program (non-zero: the start-up had failed) and takes the box with it.
. "$(dirname "$0")/faults_common.bash"
start_display
export SDL_AUDIODRIVER=no-such-driver

start_app --no-dialog --windowed --music
wait_for_line "cannot open the sound device" 60 || fail "no message about the sound device"
box=""
for _ in $(seq 1 100); do
  box=$(message_boxes | head -n 1)
  [ -n "$box" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended without showing the box"
  sleep 0.1
done
[ -n "$box" ] || fail "the failure box did not appear"
sleep 1
kill -TERM "$app_pid"
wait_exit 5
[ "$app_rc" -ne 0 ] || fail "exit code 0 after a failed start-up"
[ "$app_rc" -lt 128 ] || fail "the program was killed by the signal (exit $app_rc) instead of ending itself"
for _ in $(seq 1 30); do
  xwininfo -id "$box" >/dev/null 2>&1 || break
  sleep 0.1
done
xwininfo -id "$box" >/dev/null 2>&1 && fail "the box stayed on the screen"
echo "ok: exit $app_rc, the box is gone"
