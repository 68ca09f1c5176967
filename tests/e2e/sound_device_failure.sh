#!/usr/bin/env bash
# A sound driver that cannot open: stderr and a box that fits on the screen
# say why and how to run without music, and the box asks. Escape (Quit) ends
# the start-up with 1; Return ("Play without music") plays the show in
# silence, which from --start 244000 ends by itself with 0.
. "$(dirname "$0")/faults_common.bash"
start_display
export SDL_AUDIODRIVER=no-such-driver
screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)

wait_for_box() {
  local box
  for _ in $(seq 1 600); do
    box=$(message_boxes | head -n 1)
    [ -n "$box" ] && { echo "$box"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# answer KEY: starts the show, answers its box with KEY, waits for the end.
answer() {
  start_app --no-dialog --windowed --music --start 244000
  box=$(wait_for_box) || fail "$1: no box appeared"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  [ "$WIDTH" -le "$screen_width" ] || fail "$1: the box is $WIDTH pixels wide, the screen $screen_width"
  sleep 0.5  # drawn and waiting for keys
  xdotool key --window "$box" "$1"
  wait_exit 60
  grep -q "cannot open the sound device" "$work/app.err" || fail "$1: the message does not name the sound device"
  grep -q -- "--no-music" "$work/app.err" || fail "$1: the message does not say how to run without music"
}

answer Escape
[ "$app_rc" -eq 1 ] || fail "Quit: exit code $app_rc, not 1"
grep -q "playing without music" "$work/app.err" && fail "Quit: the show went on"

answer Return
[ "$app_rc" -eq 0 ] || fail "Play without music: exit code $app_rc, not 0"
grep -q "playing without music" "$work/app.err" || fail "Play without music: stderr does not say so"
echo "ok: the box fits ($WIDTH of $screen_width pixels); Quit exits 1, Play without music plays"
