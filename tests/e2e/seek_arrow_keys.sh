#!/usr/bin/env bash
# Holding Right for a second moves the show on by 50 ms a frame, and once
# the key is released the music jumps with it: what the sound device plays
# afterwards is the song that much further on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' RETURN

start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/disk.raw"
"$bin/shell/nolvemarisca" --no-dialog --windowed --music --report-time 2>"$work/stderr.txt" &
pid=$!
window=$(xdotool search --sync --name 'Quillmot::Nolvemarisca' | head -1)
sleep 4
xdotool windowfocus --sync "$window" keydown Right
sleep 1
xdotool keyup Right
sleep 3
xdotool key Escape || kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "the show exited with $rc"; cat "$work/stderr.txt"; exit 1; }
report=$(grep 'show time at exit' "$work/stderr.txt") || { echo "no time report"; cat "$work/stderr.txt"; exit 1; }
echo "$report"

"$bin/tools/xmrender/xmrender" --embedded --seconds 30 -o "$work/offline.wav" >/dev/null
python3 - "$report" "$work/disk.raw" "$work/offline.wav" <<'PY'
import re, sys
m = re.search(r"show time at exit (\d+) ms \(clock (\d+) ms, seek offset (-?\d+) ms, (\d+) frames", sys.argv[1])
show, clock, offset, frames = map(int, m.groups())
if abs(show - (clock + offset)) > 1:
    sys.exit(f"show time {show} is not clock {clock} + offset {offset}")
if offset <= 0 or offset % 50 > 1 and offset % 50 < 49:
    sys.exit(f"offset {offset} ms is not a positive whole number of 50 ms steps")
held_frames = round(offset / 50)
fps = frames / (clock / 1000)
# xdotool holds the key for about a second; allow for its timing.
if not 0.6 * fps <= held_frames <= 1.5 * fps:
    sys.exit(f"{held_frames} frames of Right at {fps:.1f} frames/s is not about one second")
print(f"Right held for {held_frames} frames at {fps:.1f} frames/s: show time {offset} ms ahead")

# The sound: the device's last second must be the song `offset` ms (to the
# nearest 20 ms block) further on than the device's own time.
device = open(sys.argv[2], "rb").read()
song = open(sys.argv[3], "rb").read()[44:]
def first_sound(data):
    return next(i for i in range(0, len(data), 4) if data[i:i + 4] != b"\0\0\0\0")
# SDL writes silence while the device is paused during start-up, and the
# song itself starts quietly: align the two on their first sound.
lead = first_sound(device) - first_sound(song)
piece_at = len(device) - 4 * 44100            # a second before the end
piece = device[piece_at:piece_at + 4096]
device_frame = (piece_at - lead) // 4          # frames since the device started the song
expected = device_frame + offset * 441 // 10
found = None
for shift in range(-2000, 2001):                # search around it, frame by frame
    at = 4 * (expected + shift)
    if song[at:at + 4096] == piece:
        found = shift
        break
if found is None:
    sys.exit("the device's sound after the seek is not the song near the shifted time")
if abs(found) > 884:
    sys.exit(f"the music is {found} frames off the shifted time")
print(f"after the seek the device plays the song {offset} ms ahead ({found:+d} frames off, one block is 884)")
PY
