#!/bin/bash
# The sound track of a lossless capture is the song as xmrender renders it
# over the same span, sample for sample: from the start, and from a --from
# at frame rates whose frames do not hold a whole number of samples, whole
# (11) and exact fractions (30000/1001, 24000/1001); at those the video has
# exactly the frames whose times n*den*1000/num ms fall in the span.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
xmrender="$NOLV_BINARY_DIR/tools/xmrender/xmrender"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$xmrender" --embedded -o "$work/song.wav" --seconds 3 >/dev/null 2>&1
ffmpeg -v error -i "$work/song.wav" -f s16le "$work/song.raw"

# first frame at or after ms, and the first audio frame of video frame n,
# at NUM/DEN frames a second, in whole numbers
first_frame() { local n=0; while [ $(( n * $3 * 1000 / $2 )) -lt "$1" ]; do n=$((n + 1)); done; echo $n; }
audio_at() { echo $(( $1 * 44100 * $3 / $2 )); }

check_span() {  # from to fps [num den]
  local from=$1 to=$2 fps=$3 num=${4:-$3} den=${5:-1}
  "$capture" -o "$work/span.mkv" --from "$from" --to "$to" --fps "$fps" --size 64x48 2>/dev/null
  ffmpeg -v error -y -i "$work/span.mkv" -map 0:a -f s16le "$work/span.raw"
  local begin end
  local first last
  first=$(first_frame "$from" "$num" "$den")
  last=$(first_frame "$to" "$num" "$den")
  begin=$(audio_at "$first" "$num" "$den")
  end=$(audio_at "$last" "$num" "$den")
  local frames rate
  frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
    -of default=nw=1:nk=1 "$work/span.mkv")
  [ "$frames" = $((last - first)) ] || fail "$from-$to ms at $fps fps: $frames frames, not $((last - first))"
  rate=$(ffprobe -v error -select_streams v:0 -show_entries stream=r_frame_rate -of default=nw=1:nk=1 "$work/span.mkv")
  [ "$rate" = "$num/$den" ] || fail "$from-$to ms at $fps fps: the video says $rate fps"
  dd if="$work/song.raw" of="$work/expected.raw" bs=4 skip="$begin" count=$((end - begin)) 2>/dev/null
  [ "$(stat -c %s "$work/span.raw")" = $(( (end - begin) * 4 )) ] ||
    fail "$from-$to ms at $fps fps: $(stat -c %s "$work/span.raw") bytes of sound, not $(( (end - begin) * 4 ))"
  cmp -s "$work/span.raw" "$work/expected.raw" ||
    fail "$from-$to ms at $fps fps: the sound differs from xmrender's"
}

check_span 0 3000 30
check_span 1500 2700 11
check_span 0 2000 30000/1001 30000 1001   # frames 0..59 (the last at 1968 ms), 88288 sound frames
check_span 1100 2600 29.97 30000 1001
check_span 700 2300 24000/1001 24000 1001
echo "capture video audio: ok"
