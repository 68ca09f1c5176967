#!/bin/bash
# nolvemarisca-capture -o: a span of the show as a video ffprobe reads with
# the frame rate, size and length asked for, sound and picture equally
# long; lossless frames equal the stills of the same moments.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
probe() { ffprobe -v error -select_streams "$2" -show_entries "$3" -of default=nw=1:nk=1 "$1"; }
# |a - b| <= limit
within() { awk -v a="$1" -v b="$2" -v l="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= l + 1e-9) }'; }

# H.264 + AAC, 0 to 3 s at 30 fps.
"$capture" -o "$work/span.mp4" --to 3000 --fps 30 --size 320x240 2>"$work/log"
grep -q "frame 90 of 90" "$work/log" || fail "no progress line: $(cat "$work/log")"
[ "$(probe "$work/span.mp4" v:0 stream=codec_name)" = h264 ] || fail "video codec"
[ "$(probe "$work/span.mp4" v:0 stream=pix_fmt)" = yuv420p ] || fail "pixel format"
[ "$(probe "$work/span.mp4" a:0 stream=codec_name)" = aac ] || fail "audio codec"
[ "$(probe "$work/span.mp4" v:0 stream=width)x$(probe "$work/span.mp4" v:0 stream=height)" = 320x240 ] ||
  fail "size"
[ "$(probe "$work/span.mp4" v:0 stream=r_frame_rate)" = 30/1 ] || fail "frame rate"
frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
  -of default=nw=1:nk=1 "$work/span.mp4")
[ "$frames" = 90 ] || fail "$frames frames instead of 90"
video=$(probe "$work/span.mp4" v:0 stream=duration)
audio=$(probe "$work/span.mp4" a:0 stream=duration)
within "$video" 3 0.0334 || fail "video lasts $video s"
within "$audio" "$video" 0.0334 || fail "audio lasts $audio s, video $video s"

# Lossless FFV1 + FLAC of 1 to 2 s: the frames before --from are drawn, so
# the frame at 1500 ms equals the still of that moment, upright.
"$capture" -o "$work/span.mkv" --from 1000 --to 2000 --fps 30 --size 320x240 2>/dev/null
[ "$(probe "$work/span.mkv" v:0 stream=codec_name)" = ffv1 ] || fail "lossless video codec"
[ "$(probe "$work/span.mkv" a:0 stream=codec_name)" = flac ] || fail "lossless audio codec"
video=$(probe "$work/span.mkv" v:0 stream_tags=DURATION | awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }')
audio=$(probe "$work/span.mkv" a:0 stream_tags=DURATION | awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }')
within "$video" 1 0.0334 || fail "lossless video lasts $video s"
within "$audio" "$video" 0.0334 || fail "lossless audio lasts $audio s, video $video s"
mkdir "$work/stills"
"$capture" --png-at 1500 --png-dir "$work/stills" --fps 30 --size 320x240 2>/dev/null
# Frame 45 (1500 ms) is the 16th frame of a span that starts with frame 30.
ffmpeg -v error -i "$work/span.mkv" -vf 'select=eq(n\,15)' -frames:v 1 "$work/frame.png"
diff=$(compare -metric AE "$work/frame.png" "$work/stills/frame-1500.png" null: 2>&1 || true)
[ "$diff" = 0 ] || fail "the video frame at 1500 ms differs from the still in $diff pixels"

# Without sound: a video stream only.
"$capture" -o "$work/quiet.mkv" --to 500 --fps 10 --size 64x48 --no-audio 2>/dev/null
[ -z "$(probe "$work/quiet.mkv" a stream=index)" ] || fail "--no-audio wrote a sound track"
[ "$(probe "$work/quiet.mkv" v stream=index)" = 0 ] || fail "--no-audio wrote no video"

# Drawing up to a later span: a line every 10 s of show, with the time
# left once there is a pace to go by.
"$capture" -o "$work/late.mkv" --from 10100 --to 10200 --fps 10 --size 64x48 --no-audio 2>"$work/log"
grep -q "drawing up to the span: frame 0 of 101 (show time 0 ms)$" "$work/log" || fail "no first warm-up line: $(cat "$work/log")"
grep -Eq "drawing up to the span: frame 100 of 101 \(show time 10000 ms\), ETA [0-9]+:[0-5][0-9]$" "$work/log" ||
  fail "no warm-up line with an ETA: $(cat "$work/log")"

"$capture" --help | grep -c -- "--no-audio" >/dev/null || fail "--help does not explain --no-audio"
echo "capture video: ok"
