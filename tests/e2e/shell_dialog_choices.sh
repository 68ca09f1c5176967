#!/usr/bin/env bash
# Choices made in the setup dialog reach the show: 1280x1024 and Fullscreen
# unchecked give a 1280x1024 window on a larger screen, not a fullscreen one;
# with Music unchecked no sound device is opened (the one named here could
# not be).
set -uo pipefail
. "$(dirname "$0")/shell_x.bash"
export SDL_AUDIODRIVER=no-such-driver
start_x 1600x1200
start_app

dialog=$(wait_window Quillmot 60) || fail "the setup dialog did not appear"
click_dialog_units "$dialog" 37 58   # "1280x1024" at 12,53 (51 x 10)
click_dialog_units "$dialog" 37 18   # "Fullscreen" at 13,13 (48 x 10): unchecks it
click_dialog_units "$dialog" 30 30   # "Music" at 13,25 (35 x 10): unchecks it
kill -0 "$app_pid" 2>/dev/null || fail "choosing options ended the dialog"
click_dialog_units "$dialog" 40 90   # Run at 11,83 (58 x 15)

show=$(wait_window "Quillmot::Nolvemarisca" 60) || fail "the show window did not appear"
sleep 3
geometry "$show"
echo "show window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 1024 ] || fail "window is ${WIDTH}x$HEIGHT, not 1280x1024"
mean=$(mean_brightness "$X" "$Y" "$WIDTH" "$HEIGHT")
awk -v m="$mean" 'BEGIN { exit !(m > 0.9) }' || fail "the picture is not white (mean $mean)"

press_key "$show" Escape
wait_exit 30
[ "$app_rc" -eq 0 ] || fail "exit code $app_rc after Escape"
echo "ok"
