#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP (a closed terminal) during the show end it like Escape: the normal shutdown
# runs (scenes, textures, fonts, then the music and its feeder thread) and
# the program exits with 0 within a few seconds.
. "$(dirname "$0")/faults_common.bash"
start_display
export SDL_AUDIODRIVER=dummy NOLV_TRACE=1

for signal in INT TERM HUP; do
  start_app --no-dialog --windowed --music
  wait_for_window '^Quillmot::Nolvemarisca$' 60 >/dev/null || fail "the show window did not appear"
  sleep 3
  kill -0 "$app_pid" 2>/dev/null || fail "the show ended by itself"
  kill -"$signal" "$app_pid"
  wait_exit 5
  [ "$app_rc" -eq 0 ] || fail "SIG$signal: exit code $app_rc"
  grep -q "scenes, textures and fonts released" "$work/app.err" || fail "SIG$signal: the scenes were not released"
  grep -q "music shut down" "$work/app.err" || fail "SIG$signal: the music was not shut down"
  echo "SIG$signal: the show ended with 0 after its shutdown"
done
echo ok
