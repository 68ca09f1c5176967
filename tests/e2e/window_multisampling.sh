#!/usr/bin/env bash
# The window's multisampling under Xvfb (Mesa's software renderer): by
# default none there, so the greetings' black squares have hard edges;
# --samples 4 gives their edges the grey steps of partly covered pixels;
# --samples 8, more than a driver may give, still starts (with fewer).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
work=$(mktemp -d)
start_xvfb
trap 'rm -rf "$work"; kill $XVFB_PID 2>/dev/null || true' EXIT

# grey_levels ARGS...: distinct grey levels strictly between black and
# white in the window, a second into the greetings (on a busy machine the
# first frames come late: the window is read again until its black squares
# are there, for up to 10 s).
grey_levels() {
  "$bin/shell/nolvemarisca" --no-dialog --windowed --no-music --start 138200 "$@" 2>"$work/err" &
  local pid=$! window="" levels=""
  for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name '^Quillmot::Nolvemarisca$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the show window did not appear" >&2; cat "$work/err" >&2; kill "$pid"; return 1; }
  sleep 1.5
  for _ in $(seq 1 20); do
    import -window "$window" -depth 8 "$work/shot.ppm"
    levels=$(count_grey_levels "$work/shot.ppm") && break
    sleep 0.5
  done
  kill "$pid"
  wait "$pid" || true
  [ -n "$levels" ] || { echo "no black squares in the window" >&2; return 1; }
  echo "$levels"
}

# count_grey_levels PPM: prints the distinct grey levels strictly between
# black and white; fails when the picture has no black pixel yet.
count_grey_levels() {
  python3 - "$1" <<'PY'
import sys
parts = open(sys.argv[1], "rb").read().split(maxsplit=4)  # P6 width height maxval pixels
pixels = parts[4]
levels = set()
black = False
for i in range(0, len(pixels) - 2, 3):
    r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
    if r == g == b and 0 < r < 255:
        levels.add(r)
    black = black or (r == g == b == 0)
if not black:
    sys.exit(1)
print(len(levels))
PY
}

plain=$(grey_levels)
four=$(grey_levels --samples 4)
eight=$(grey_levels --samples 8)
echo "grey levels: default $plain, --samples 4: $four, --samples 8: $eight"
[ "$plain" -le 2 ] || { echo "expected hard edges without multisampling on a software renderer"; exit 1; }
[ "$four" -ge $((plain + 3)) ] || { echo "expected grey steps on the edges with 4 samples"; exit 1; }
[ "$eight" -ge $((plain + 3)) ] || { echo "expected grey steps on the edges with 8 samples"; exit 1; }
