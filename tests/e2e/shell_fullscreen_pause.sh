#!/usr/bin/env bash
# The show's own keys beside the seek arrows, in the real program:
# - F11 and Alt+Enter switch the window to fullscreen (the whole screen)
#   and back to a window of the chosen size;
# - P pauses the pictures, the show clock and the music together, and P
#   again lets them go on from where they stood: the frozen picture does not
#   change, the sound device hears silence meanwhile and then the song
#   exactly where it stopped, and the show time at exit has not counted the
#   pause (it matches the music heard, not the wall clock).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' RETURN
fail() { echo "FAIL: $*" >&2; sed 's/^/  program: /' "$work/stderr.txt" >&2; exit 1; }

start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/disk.raw"
"$bin/shell/nolvemarisca" --no-dialog --windowed --music --start 60000 --report-time 2>"$work/stderr.txt" &
pid=$!
window=$(xdotool search --sync --name 'Quillmot::Nolvemarisca' | head -1)
sleep 2

# size_is W H: waits up to 3 s for the window to take that size.
size_is() {
  for _ in $(seq 1 30); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
size_is 1024 768 || fail "the window starts ${WIDTH}x$HEIGHT, not 1024x768"
for keys in F11 alt+Return; do
  xdotool windowfocus --sync "$window" key "$keys"
  size_is 1280 1024 || fail "$keys left the window ${WIDTH}x$HEIGHT, not the 1280x1024 screen"
  xdotool windowfocus --sync "$window" key "$keys"
  size_is 1024 768 || fail "$keys again left the window ${WIDTH}x$HEIGHT, not 1024x768"
  echo "$keys: fullscreen 1280x1024 and back to 1024x768"
done

shot() { import -window "$window" "$work/$1.png" 2>/dev/null || fail "no screenshot"; }
changed() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
xdotool windowfocus --sync "$window" key p
sleep 0.5
shot paused1
sleep 2.5
shot paused2
changed paused1 paused2 && fail "the picture changed while paused"
xdotool windowfocus --sync "$window" key p
sleep 0.5
shot running1
sleep 0.5
shot running2
changed running1 running2 || fail "the picture stands still after P again"
sleep 1
xdotool windowfocus --sync "$window" key Escape || kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the show exited with $rc"
report=$(grep 'show time at exit' "$work/stderr.txt") || fail "no time report"
echo "$report"

"$bin/tools/xmrender/xmrender" --embedded --seconds 80 -o "$work/offline.wav" >/dev/null
python3 - "$report" "$work/disk.raw" "$work/offline.wav" <<'PY'
import re, sys
rate = 44100
m = re.search(r"show time at exit (\d+) ms \(clock (\d+) ms", sys.argv[1])
show, clock = map(int, m.groups())
device = open(sys.argv[2], "rb").read()
song = open(sys.argv[3], "rb").read()[44:]
frames = [device[i:i + 4] for i in range(0, len(device) - 3, 4)]
silent = [f == b"\0\0\0\0" for f in frames]
first = silent.index(False)  # SDL plays silence before the music starts

# The pause: the longest run of silence after the song started.
best_len, best_at, run = 0, 0, 0
for i in range(first, len(frames)):
    run = run + 1 if silent[i] else 0
    if run > best_len:
        best_len, best_at = run, i - run + 1
if best_len < 2 * rate:
    sys.exit(f"no pause in the sound: the longest silence is {best_len / rate:.2f} s")
before = (best_at - first) / rate
after = (len(frames) - best_at - best_len) / rate
print(f"sound: {before:.2f} s, silence {best_len / rate:.2f} s, {after:.2f} s")

# Where the device's sound is in the song, found around the start time.
def find(piece, near):
    for shift in range(0, 4000):
        for at in (near + shift, near - shift):
            if song[4 * at:4 * at + len(piece)] == piece:
                return at
    sys.exit("the device's sound is not the song near the expected time")
start = find(device[4 * first:4 * first + 8192], 60 * rate)
# Right after the silence the song goes on with the frame after the last
# one heard before it: nothing lost, nothing repeated.
resumed = find(device[4 * (best_at + best_len):4 * (best_at + best_len) + 8192],
               start + best_at - first)
if resumed != start + best_at - first:
    sys.exit(f"after the pause the song is {resumed - (start + best_at - first)} frames off")
print(f"the song goes on after the pause at the frame it stopped ({resumed})")

# The clock counted the music's time, not the pause's.
heard_ms = 1000 * (len(frames) - first - best_len) / rate
if abs(clock - heard_ms) > 300:
    sys.exit(f"the clock ran {clock} ms, the music {heard_ms:.0f} ms: the pause was counted")
print(f"clock {clock} ms beside {heard_ms:.0f} ms of music heard")
PY
