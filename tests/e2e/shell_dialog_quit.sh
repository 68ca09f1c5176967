#!/usr/bin/env bash
# Quit in the setup dialog ends the program with exit code 0 and no window.
set -uo pipefail
. "$(dirname "$0")/shell_x.bash"
start_x
start_app

dialog=$(wait_window Quillmot 60) || fail "the setup dialog did not appear"
geometry "$dialog"
# Quit sits at 11,102 (58 x 15) in the dialog's 84 x 123 units.
xdotool mousemove $((X + WIDTH * 40 / 84)) $((Y + HEIGHT * 109 / 123))
sleep 0.2
xdotool click 1
wait_exit 20
[ "$app_rc" -eq 0 ] || fail "exit code $app_rc after Quit"
window_gone "Quillmot::Nolvemarisca" || fail "a show window was opened"
echo "ok"
