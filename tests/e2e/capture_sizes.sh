#!/bin/bash
# nolvemarisca-capture at wide sizes: the 4:3 picture as large as fits,
# centred on black as the fullscreen show puts it, supersampled or not.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# brightest PICTURE WxH+X+Y and darkest ...: 0 is black, 1 white.
brightest() { convert "$1" -crop "$2" +repage -format '%[fx:maxima]' info:; }
darkest() { convert "$1" -crop "$2" +repage -format '%[fx:minima]' info:; }

# check_frame FILE W H X PW: black bars of X columns on both sides of a
# picture PW wide; the title's first line (black on white) in its upper half.
check_frame() {
  local file=$1 w=$2 h=$3 x=$4 pw=$5
  [ "$(identify -format '%wx%h' "$file")" = "${w}x$h" ] || fail "$file is not ${w}x$h"
  awk -v v="$(brightest "$file" "${x}x$h+0+0")" 'BEGIN { exit !(v < 0.02) }' || fail "$file: left bar not black"
  awk -v v="$(brightest "$file" "${x}x$h+$((x + pw))+0")" 'BEGIN { exit !(v < 0.02) }' ||
    fail "$file: right bar not black"
  awk -v v="$(darkest "$file" "$((pw - 4))x$((h / 2 - 4))+$((x + 2))+$((h / 2 + 2))")" 'BEGIN { exit !(v > 0.98) }' ||
    fail "$file: the picture's lower half is not white"
  awk -v v="$(darkest "$file" "${pw}x$((h / 2))+$x+0")" 'BEGIN { exit !(v < 0.1) }' ||
    fail "$file: no black text in the picture's upper half"
}

mkdir "$work/hd" "$work/uhd"
"$capture" --png-at 4350 --png-dir "$work/hd" --fps 10 --size 1920x1080 --supersample 2 2>/dev/null
check_frame "$work/hd/frame-4350.png" 1920 1080 240 1440
"$capture" --png-at 4350 --png-dir "$work/uhd" --fps 10 --size 3840x2160 2>/dev/null
check_frame "$work/uhd/frame-4350.png" 3840 2160 480 2880

# The video: H.264 at the frame size asked for, the bars in it too.
"$capture" -o "$work/hd.mp4" --from 4000 --to 4400 --fps 10 --size 1920x1080 2>/dev/null
[ "$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height -of csv=p=0 "$work/hd.mp4")" \
  = h264,1920,1080 ] || fail "hd.mp4 is not 1920x1080 H.264"
ffmpeg -v error -i "$work/hd.mp4" -frames:v 1 "$work/hd-first.png"
check_frame "$work/hd-first.png" 1920 1080 240 1440

# Too large for any frame, or for the GL once supersampled: one clear line.
if "$capture" --png-at 0 --png-dir "$work/hd" --size 7682x4320 2>"$work/err"; then fail "7682x4320 accepted"; fi
grep -q "at most 7680x4320" "$work/err" || fail "no size limit named: $(cat "$work/err")"
if "$capture" --png-at 0 --png-dir "$work/hd" --size 7680x4320 --supersample 4 2>"$work/err"; then
  fail "a 23040x17280 framebuffer accepted"
fi
grep -q "larger than this OpenGL allows.*smaller --supersample" "$work/err" || fail "unclear: $(cat "$work/err")"
echo "capture sizes: ok"
