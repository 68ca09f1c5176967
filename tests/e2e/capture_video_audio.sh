#!/bin/bash
# The sound track of a lossless capture is the song as xmrender renders it
# over the same span, sample for sample: from the start, and from a --from
# at a frame rate whose frames do not hold a whole number of samples.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
xmrender="$NOLV_BINARY_DIR/tools/xmrender/xmrender"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$xmrender" --embedded -o "$work/song.wav" --seconds 3 >/dev/null 2>&1
ffmpeg -v error -i "$work/song.wav" -f s16le "$work/song.raw"

# first frame at or after ms, and the first audio frame of video frame n
first_frame() { awk -v ms="$1" -v fps="$2" 'BEGIN { n = 0; while (int(n * 1000 / fps) < ms) n++; print n }'; }
audio_at() { echo $(( $1 * 44100 / $2 )); }

check_span() {  # from to fps
  local from=$1 to=$2 fps=$3
  "$capture" -o "$work/span.mkv" --from "$from" --to "$to" --fps "$fps" --size 64x48 2>/dev/null
  ffmpeg -v error -y -i "$work/span.mkv" -map 0:a -f s16le "$work/span.raw"
  local begin end
  begin=$(audio_at "$(first_frame "$from" "$fps")" "$fps")
  end=$(audio_at "$(first_frame "$to" "$fps")" "$fps")
  dd if="$work/song.raw" of="$work/expected.raw" bs=4 skip="$begin" count=$((end - begin)) 2>/dev/null
  [ "$(stat -c %s "$work/span.raw")" = $(( (end - begin) * 4 )) ] ||
    fail "$from-$to ms at $fps fps: $(stat -c %s "$work/span.raw") bytes of sound, not $(( (end - begin) * 4 ))"
  cmp -s "$work/span.raw" "$work/expected.raw" ||
    fail "$from-$to ms at $fps fps: the sound differs from xmrender's"
}

check_span 0 3000 30
check_span 1500 2700 11
echo "capture video audio: ok"
