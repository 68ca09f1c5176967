#!/usr/bin/env bash
# The real program: the setup dialog "Quillmot" comes up; Enter and Escape
# leave it there; clicking Run opens the fullscreen show window, which shows
# the white picture; Escape ends the show with exit code 0.
set -uo pipefail
. "$(dirname "$0")/shell_x.bash"
start_x
start_app

dialog=$(wait_window Quillmot 60) || fail "the setup dialog did not appear"
geometry "$dialog"
echo "dialog at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" -gt 60 ] && [ "$HEIGHT" -gt 90 ] || fail "dialog too small: ${WIDTH}x$HEIGHT"
# centred on the 1280x1024 screen (within a few pixels)
[ $((X + WIDTH / 2 - 640)) -le 2 ] && [ $((640 - X - WIDTH / 2)) -le 2 ] || fail "not centred horizontally: x=$X"
[ $((Y + HEIGHT / 2 - 512)) -le 2 ] && [ $((512 - Y - HEIGHT / 2)) -le 2 ] || fail "not centred vertically: y=$Y"

# Enter and Escape do nothing.
xdotool mousemove $((X + WIDTH / 2)) $((Y + 2))
xdotool key Return
xdotool key Escape
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "Enter or Escape ended the dialog"
xdotool search --onlyvisible --name '^Quillmot$' >/dev/null || fail "Enter or Escape closed the dialog"
window_gone "Quillmot::Nolvemarisca" || fail "the show started without Run"

# Run sits at 11,83 (58 x 15) in the dialog's 84 x 123 units.
xdotool mousemove $((X + WIDTH * 40 / 84)) $((Y + HEIGHT * 90 / 123))
sleep 0.2
xdotool click 1

show=$(wait_window "Quillmot::Nolvemarisca" 60) || fail "the show window did not appear"
sleep 3
geometry "$show"
echo "show window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 1024 ] || fail "fullscreen window is ${WIDTH}x$HEIGHT, not the screen"
window_gone Quillmot || fail "the dialog is still shown"
# 1024x768 scaled to fit 1280x1024: 1280x960 with 32-pixel bars.
mean=$(mean_brightness 0 32 1280 960)
echo "mean brightness of the picture: $mean"
awk -v m="$mean" 'BEGIN { exit !(m > 0.9) }' || fail "the picture is not white (mean $mean)"
bar=$(pixel 640 10)
[ "$bar" != "" ] && ! is_white "$bar" || fail "the letterbox bar is not dark: $bar"

press_key "$show" Escape
wait_exit 30
[ "$app_rc" -eq 0 ] || fail "exit code $app_rc after Escape"
echo "ok"
