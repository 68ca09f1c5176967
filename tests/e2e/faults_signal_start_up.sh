#!/usr/bin/env bash
# A signal during the start-up ends the program promptly with 0: in the
# setup dialog (no show follows) and while the show is loading (the orderly
# shutdown still runs).
. "$(dirname "$0")/faults_common.bash"
start_display
export SDL_AUDIODRIVER=dummy NOLV_TRACE=1

# SIGHUP too: the terminal the show was started from closes.
for signal in INT HUP; do
  start_app --windowed --music
  wait_for_window '^Quillmot$' 60 >/dev/null || fail "the setup dialog did not appear"
  sleep 1
  kill -"$signal" "$app_pid"
  wait_exit 5
  [ "$app_rc" -eq 0 ] || fail "SIG$signal in the dialog: exit code $app_rc"
  grep -q "released" "$work/app.err" && fail "the show started after SIG$signal in the dialog"
  echo "dialog, SIG$signal: ended with 0, no show"
done

# The window appears before the music, the fonts and the scenes are made.
start_app --no-dialog --windowed --music
wait_for_window '^Quillmot::Nolvemarisca$' 60 >/dev/null || fail "the show window did not appear"
kill -TERM "$app_pid"
wait_exit 5
[ "$app_rc" -eq 0 ] || fail "SIGTERM while loading: exit code $app_rc"
grep -q "music shut down" "$work/app.err" || fail "SIGTERM while loading: the music was not shut down"
echo "loading: ended with 0 after the shutdown"
echo ok
