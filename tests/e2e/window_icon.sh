#!/usr/bin/env bash
# The show's window carries the program's own 256x256 icon, not a blank one,
# with its transparent background.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"

start_xvfb
"$bin/shell/nolvemarisca" --no-dialog --windowed --no-music &
pid=$!
window=$(xdotool search --sync --name 'Quillmot::Nolvemarisca' | head -1)
work=$(mktemp -d)
trap 'rm -rf "$work"' RETURN
xprop -len 4000000 -id "$window" -notype 32c _NET_WM_ICON >"$work/icon.txt"
xdotool windowfocus --sync "$window" key Escape || kill -TERM "$pid"
wait "$pid"
python3 - "$work/icon.txt" <<'PY'
import sys
values = [int(v) for v in open(sys.argv[1]).read().split("=", 1)[1].split(",")]
width, height, pixels = values[0], values[1], values[2:]
if (width, height) != (256, 256) or len(pixels) != width * height:
    sys.exit(f"window icon is {width}x{height} with {len(pixels)} pixels")
# ARGB: the mark opaque and dark in places, the corners transparent.
dark = sum(1 for p in pixels if p >> 24 >= 128 and (p >> 16 & 255) < 100 and (p >> 8 & 255) < 100 and (p & 255) < 100)
if dark < len(pixels) // 50:
    sys.exit(f"window icon is nearly blank ({dark} dark pixels)")
if any(pixels[i] >> 24 for i in (0, width - 1, len(pixels) - width, len(pixels) - 1)):
    sys.exit("window icon has no transparent background")
print(f"window icon 256x256 with {dark} dark pixels on a transparent background")
PY
