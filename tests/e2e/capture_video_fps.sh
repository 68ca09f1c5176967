#!/bin/bash
# A second of the show with sound at frame rates from 1 to 1000, in both
# containers: the capture ends (ffmpeg takes its two pipes in time order,
# and at high rates a frame holds less sound than one audio packet), with
# every frame and, in the lossless file, every sample of the second.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

packets() {  # file stream
  ffprobe -v error -select_streams "$2" -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$1"
}

for fps in 1 7 24 60 220 1000; do
  for container in mkv mp4; do
    out=$work/second-$fps.$container
    rc=0
    timeout -s KILL 60 "$capture" -o "$out" --to 1000 --fps "$fps" --size 320x240 2>"$work/err" || rc=$?
    [ "$rc" -ne 137 ] || fail "$fps fps, .$container: still running after 60 s"
    [ "$rc" -eq 0 ] || fail "$fps fps, .$container: exit $rc: $(tail -1 "$work/err")"
    [ "$(packets "$out" v)" = "$fps" ] || fail "$fps fps, .$container: $(packets "$out" v) frames"
    if [ "$container" = mkv ]; then
      bytes=$(ffmpeg -v error -i "$out" -map 0:a -f s16le - | wc -c)
      [ "$bytes" = $((44100 * 4)) ] || fail "$fps fps, .mkv: $bytes bytes of sound, not a second's"
    else
      [ "$(packets "$out" a)" -ge 43 ] || fail "$fps fps, .mp4: $(packets "$out" a) AAC packets"
    fi
    rm -f "$out"
  done
done
echo "capture video fps: ok"
