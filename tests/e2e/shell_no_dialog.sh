#!/usr/bin/env bash
# --no-dialog --windowed --no-music: the show window opens at once with a
# client area of exactly 1024x768 and shows white; Escape ends it with 0.
set -uo pipefail
. "$(dirname "$0")/shell_x.bash"
start_x
start_app --no-dialog --windowed --no-music

show=$(wait_window "Quillmot::Nolvemarisca" 60) || fail "the show window did not appear"
window_gone Quillmot || fail "a dialog was shown"
sleep 3
geometry "$show"
echo "show window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -eq 768 ] || fail "client area is ${WIDTH}x$HEIGHT"
mean=$(mean_brightness "$X" "$Y" "$WIDTH" "$HEIGHT")
echo "mean brightness: $mean"
awk -v m="$mean" 'BEGIN { exit !(m > 0.9) }' || fail "the picture is not white (mean $mean)"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended by itself"

# A short tap of Space between two frames toggles the overlay (black text
# at the top left); a second tap hides it again.
plain=$(mean_brightness "$X" "$Y" 320 120)
press_key "$show" space
sleep 1
shown=$(mean_brightness "$X" "$Y" 320 120)
press_key "$show" space
sleep 1
hidden=$(mean_brightness "$X" "$Y" 320 120)
echo "top left: $plain, with overlay $shown, after the second tap $hidden"
awk -v a="$plain" -v b="$shown" 'BEGIN { exit !(b < a - 0.003) }' || fail "Space did not show the overlay"
awk -v a="$shown" -v b="$hidden" 'BEGIN { exit !(b > a + 0.003) }' || fail "Space did not hide the overlay"

press_key "$show" Escape
wait_exit 30
[ "$app_rc" -eq 0 ] || fail "exit code $app_rc after Escape"
echo "ok"
