#!/bin/bash
# A capture larger than the show's own sizes has the show's look: its line
# widths and point sizes grow with the picture's height over 768, so a
# 4096x3072 still, box-filtered to 1024x768, carries the ink (one minus the
# mean grey level) of the 1024x768 picture at each contact-sheet time.
#
# It carries exactly the ink of the 1024x768 picture drawn at 4 times its
# size (--supersample 4), which is the same drawing reduced: within 1 %
# everywhere. Against the plain 1024x768 picture it is within 10 % wherever
# the renderer itself keeps a scene's ink when it draws larger. Where it
# does not, the figures are printed and the 4x picture is the measure:
# Mesa's llvmpipe draws big smooth points with alpha below one more opaque
# than small ones (the aggregate, the fractals), and the trees (smooth
# lines under the depth test) come out about a tenth darker at 4x too.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

times=16000,34000,53000,76000,100000,113000,128000,139000,153000,166000,190000,212000,235000
mkdir "$work/plain" "$work/x4" "$work/large"
"$capture" -q --png-at "$times" --png-dir "$work/plain" --size 1024x768
"$capture" -q --png-at "$times" --png-dir "$work/x4" --size 1024x768 --supersample 4
"$capture" -q --png-at "$times" --png-dir "$work/large" --size 4096x3072

ink() { convert "$1" -alpha off -scale 1024x768 -format '%[fx:1-mean]' info:; }
failures=0
printf '%8s %9s %9s %9s %7s %7s\n' ms plain x4 4096 4096/pl 4096/x4
for t in ${times//,/ }; do
  plain=$(ink "$work/plain/frame-$t.png")
  x4=$(ink "$work/x4/frame-$t.png")
  large=$(ink "$work/large/frame-$t.png")
  verdict=$(awk -v p="$plain" -v x="$x4" -v l="$large" 'BEGIN {
      printf "%9.5f %9.5f %9.5f %7.3f %7.3f ", p, x, l, l / p, l / x
      if (l / x < 0.99 || l / x > 1.01) { print "not the 4x picture"; exit }
      within = l / p >= 0.9 && l / p <= 1.1
      if (!within && x / p >= 0.9 && x / p <= 1.1) { print "not the plain picture"; exit }
      print within ? "ok" : "ok (the renderer draws larger darker)"
    }')
  printf '%8s %s\n' "$t" "$verdict"
  case $verdict in *"ok"*) ;; *) failures=$((failures + 1)) ;; esac
done
[ "$failures" -eq 0 ] || fail "$failures stills off the show's ink"
echo "capture large ink: ok"
