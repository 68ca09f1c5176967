#!/usr/bin/env bash
# --start 120000: the first frame is 120 s into the show (the aggregate
# growth scene) and the device's first sound is the song at 120 s.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' RETURN

start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/disk.raw"
"$bin/shell/nolvemarisca" --no-dialog --windowed --music --start 120000 --report-time 2>"$work/stderr.txt" &
pid=$!
window=$(xdotool search --sync --name 'Quillmot::Nolvemarisca' | head -1)
sleep 5
xdotool windowfocus --sync "$window" key Escape || kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "the show exited with $rc"; cat "$work/stderr.txt"; exit 1; }
report=$(grep 'show time at exit' "$work/stderr.txt") || { echo "no time report"; cat "$work/stderr.txt"; exit 1; }
echo "$report"

"$bin/tools/xmrender/xmrender" --embedded --seconds 125 -o "$work/offline.wav" >/dev/null
python3 - "$report" "$work/disk.raw" "$work/offline.wav" <<'PY'
import re, sys
show, clock, offset = map(int, re.search(r"at exit (\d+) ms \(clock (\d+) ms, seek offset (-?\d+) ms", sys.argv[1]).groups())
if offset != 120000 or abs(show - (clock + 120000)) > 1 or not 119000 <= show <= 132000:
    sys.exit(f"show time {show} (clock {clock}, offset {offset}) is not 120 s on, in the aggregate scene")
device = open(sys.argv[2], "rb").read()
song = open(sys.argv[3], "rb").read()[44:]
# The song is entered at the block nearest 120 s: 5986 blocks of 884 frames.
entry = 4 * 5986 * 884
def first_sound(data, start=0):
    return next((i for i in range(start, len(data), 4) if data[i:i + 4] != b"\0\0\0\0"), None)
a, b = first_sound(device), first_sound(song, entry)
if a is None:
    sys.exit("the device output is silent")
span = 44100 * 4 * 3 // 2
if len(device) - a < span:
    sys.exit("the device output holds less than 1.5 s of sound")
if device[a:a + span] != song[b:b + span]:
    diff = next(i for i in range(span) if device[a + i] != song[b + i])
    sys.exit(f"the device's first sound differs from the song at 120 s at byte {diff}")
print(f"first sound on the device = the song from {b / 4 / 44100:.4f} s on, over {span} bytes")
PY
