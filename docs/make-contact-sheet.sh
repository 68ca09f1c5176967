#!/bin/bash
# docs/contact-sheet.png: one still of each of the thirteen scenes, drawn by
# nolvemarisca-capture at 60 fps (every frame before each still is drawn, as
# in the show), supersampled twice, and tiled with ImageMagick's montage.
# docs/lorenz-1920x1080.png: the Lorenz scene as a 1080p video frame of the
# show (the curve is drawn from progress alone, so 10 fps gives the same
# picture at that moment as 60).
#   docs/make-contact-sheet.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A moment inside each scene's window where it is drawn alone, and its name.
scenes=(
  16000 "1 title and credits"
  34000 "2 tumbling solids"
  53000 "3 square-grid echoes"
  76000 "4 Newton-map grid"
  100000 "5 Lorenz curve"
  113000 "6 Roessler chords"
  128000 "7 aggregate growth"
  139000 "8 greetings"
  153000 "9 helix strands"
  166000 "10 red streak flow"
  190000 "11 branching trees"
  212000 "12 chaos-game fractals"
  235000 "13 streak swarm in a cube"
)
times=()
for ((i = 0; i < ${#scenes[@]}; i += 2)); do times+=("${scenes[i]}"); done
"$build/tools/capture/nolvemarisca-capture" --png-at "$(IFS=,; echo "${times[*]}")" \
  --png-dir "$work" --size 512x384 --fps 60 --supersample 2
tiles=()
for ((i = 0; i < ${#scenes[@]}; i += 2)); do
  tiles+=(-label "${scenes[i + 1]} (${scenes[i]} ms)" "$work/frame-${scenes[i]}.png")
done
montage "${tiles[@]}" -tile 4x4 -geometry 256x192+6+6 -pointsize 12 -background '#e8e8e8' \
  "$here/docs/contact-sheet.png"
echo "wrote $here/docs/contact-sheet.png"
mkdir "$work/hd"
"$build/tools/capture/nolvemarisca-capture" --png-at 100000 --png-dir "$work/hd" --size 1920x1080 --fps 10 \
  --supersample 2
cp "$work/hd/frame-100000.png" "$here/docs/lorenz-1920x1080.png"
echo "wrote $here/docs/lorenz-1920x1080.png"
