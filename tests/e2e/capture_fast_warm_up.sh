#!/bin/bash
# Frames before the stills are only stepped, not drawn, unless
# --full-warm-up asks for every frame in full: the stills must be the same
# bytes either way. The times fall in the scenes that carry state from frame
# to frame (the echo stack, the streak flow beside the trees, the fractals,
# the streak swarm), one call takes them all in one pass, and a low frame
# rate keeps the full pass short. The echo stack passes over the frames no
# drawn frame shows: its stills come after a long span of those, after a
# single frame and after a span a little longer than its 16 layers.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fast" "$work/full"
times=52000,52100,55000,171500,212000,236000
common=(--png-at "$times" --size 160x120 --fps 10)

"$capture" "${common[@]}" --png-dir "$work/fast" 2>/dev/null
"$capture" "${common[@]}" --png-dir "$work/full" --full-warm-up 2>/dev/null
for ms in ${times//,/ }; do
  cmp "$work/fast/frame-$ms.png" "$work/full/frame-$ms.png"
  # A blank still would prove nothing.
  [ "$(convert "$work/fast/frame-$ms.png" -format '%[fx:minima]' info:)" != 1 ] ||
    { echo "frame-$ms.png is blank"; exit 1; }
done

# The overlay draws after the scenes and changes their settings too; the
# picture drawn at twice its size (scaled line widths and point sizes).
more=(--png-at 66000,225000 --size 96x72 --fps 5 --overlay --supersample 2)
"$capture" "${more[@]}" --png-dir "$work/fast" 2>/dev/null
"$capture" "${more[@]}" --png-dir "$work/full" --full-warm-up 2>/dev/null
for ms in 66000 225000; do cmp "$work/fast/frame-$ms.png" "$work/full/frame-$ms.png"; done
echo "capture fast warm-up: ok"
