#!/usr/bin/env bash
# A real run of the show under Xvfb, sampled at three moments: the title's
# first line (black), the tumbling solids (lit by a reddish light) and the
# echo stack (black, no red).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
work=$(mktemp -d)
start_xvfb
export SDL_AUDIODRIVER=dummy
"$bin/shell/nolvemarisca" --no-dialog --windowed --no-music 2>"$work/err" &
pid=$!
finish() { kill "$pid" 2>/dev/null || true; rm -rf "$work"; }
trap 'finish; kill $XVFB_PID 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --onlyvisible --name '^Quillmot::Nolvemarisca$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the show window did not appear"; cat "$work/err"; exit 1; }
started=$(date +%s.%N)

# count_colours FILE: prints "dark red" pixel counts of a PPM screenshot;
# red counts every pixel tinted towards red.
count_colours() {
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
parts = data.split(maxsplit=4)  # P6 width height maxval pixels
pixels = parts[4]
dark = red = 0
for i in range(0, len(pixels) - 2, 3):
    r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
    if r < 90 and g < 90 and b < 90:
        dark += 1
    elif r > g + 12 and r > b + 12:
        red += 1
print(dark, red)
PY
}

# sample AT_SECONDS NAME: screenshot of the window at that show time.
sample() {
  local at=$1 name=$2
  python3 -c "import time,sys; time.sleep(max(0, $started + $at - time.time()))"
  import -window "$window" -depth 8 "$work/$name.ppm"
  count_colours "$work/$name.ppm"
}

read -r dark red < <(sample 4.6 title)
echo "title at 4.6 s: dark $dark, red $red"
[ "$dark" -gt 200 ] || { echo "expected black title text"; exit 1; }

read -r dark red < <(sample 33.5 solids)
echo "tumbling solids at 33.5 s: dark $dark, red $red"
[ "$red" -gt 2000 ] || { echo "expected solids under the reddish light"; exit 1; }

read -r dark red < <(sample 53 echo)
echo "echo stack at 53 s: dark $dark, red $red"
[ "$dark" -gt 500 ] || { echo "expected the black echo stack"; exit 1; }
[ "$red" -eq 0 ] || { echo "expected no red in the echo stack"; exit 1; }

xdotool key --window "$window" Escape 2>/dev/null || true
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "the show exited with $rc"; exit 1; }
