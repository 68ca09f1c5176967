#!/usr/bin/env bash
# The show with music through SDL's disk driver: what the device was given
# must be the embedded song exactly as xmrender renders it, from the start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' RETURN

start_xvfb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/disk.raw"
"$bin/shell/nolvemarisca" --no-dialog --windowed --music &
pid=$!
sleep 6
xdotool search --sync --name 'Quillmot::Nolvemarisca' windowfocus --sync key Escape || kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "the show exited with $rc"; exit 1; }

bytes=$(stat -c %s "$work/disk.raw")
[ "$bytes" -ge $((44100 * 4)) ] || { echo "disk output holds only $bytes bytes"; exit 1; }
"$bin/tools/xmrender/xmrender" --embedded --seconds 10 -o "$work/offline.wav" >/dev/null
# SDL plays silence while the device is open but paused (during the
# start-up), so the device output is that silence and then the song. Both
# are compared from their first non-zero frame on, over a second and a half.
python3 - "$work/disk.raw" "$work/offline.wav" <<'PY'
import sys
device = open(sys.argv[1], "rb").read()
offline = open(sys.argv[2], "rb").read()[44:]  # past the WAV header

def first_sound(data):
    for i in range(0, len(data) - 3, 4):
        if data[i:i + 4] != b"\0\0\0\0":
            return i
    return None

a, b = first_sound(device), first_sound(offline)
if a is None:
    sys.exit("the device output is silent")
span = 44100 * 4 * 3 // 2
if len(device) - a < span:
    sys.exit("the device output holds less than 1.5 s of sound")
if b != 0 and offline[:b] != bytes(b):
    sys.exit("offline render does not start as expected")
if device[a:a + span] != offline[b:b + span]:
    diff = next(i for i in range(span) if device[a + i] != offline[b + i])
    sys.exit(f"device output differs from xmrender at byte {diff} of the song")
print(f"disk audio matches xmrender over {span} bytes (device silence before the song: {a} bytes)")
PY
