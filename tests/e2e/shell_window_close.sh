#!/usr/bin/env bash
# Closing the show window (the close button's WM_DELETE_WINDOW) ends the
# show through its normal shutdown with exit code 0; so does closing the
# setup dialog, without opening the show window.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/shell_x.bash"
start_x

start_app --no-dialog --windowed --no-music
show=$(wait_window "Quillmot::Nolvemarisca" 60) || fail "the show window did not appear"
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the program ended by itself"
python3 "$here/shell_close_window.py" "$show" || fail "could not send the close message"
wait_exit 30
[ "$app_rc" -eq 0 ] || fail "exit code $app_rc after closing the show window"

start_app
dialog=$(wait_window Quillmot 60) || fail "the setup dialog did not appear"
python3 "$here/shell_close_window.py" "$dialog" || fail "could not send the close message"
wait_exit 20
[ "$app_rc" -eq 0 ] || fail "exit code $app_rc after closing the dialog"
window_gone "Quillmot::Nolvemarisca" || fail "closing the dialog opened the show"
echo "ok"
