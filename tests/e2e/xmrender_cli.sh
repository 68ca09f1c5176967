#!/usr/bin/env bash
# xmrender from the command line: help, failures in one line with a non-zero
# exit, fixed-length and until-repeat renders of the embedded song.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
xmrender="$bin/tools/xmrender/xmrender"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$xmrender" --help | grep -c 'xmrender INPUT.xm \[-o OUTPUT.wav\]' >/dev/null || fail "--help shows no usage"

# A failed load: one line naming the file and the reason, non-zero exit.
printf 'Extended Modulo: not really' > "$work/bad.xm"
rc=0; "$xmrender" "$work/bad.xm" -o "$work/bad.wav" 2>"$work/err" || rc=$?
[ "$rc" -ne 0 ] || fail "a bad module exits 0"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "a bad module gives $(wc -l < "$work/err") lines"
grep -q "bad.xm: not an extended module" "$work/err" || fail "unexpected message: $(cat "$work/err")"
rc=0; "$xmrender" "$work/missing.xm" -o "$work/m.wav" 2>"$work/err" || rc=$?
[ "$rc" -ne 0 ] && grep -q "missing.xm: No such file" "$work/err" || fail "missing file: $(cat "$work/err")"
rc=0; "$xmrender" -o "$work/x.wav" 2>/dev/null || rc=$?
[ "$rc" -ne 0 ] || fail "no input exits 0"

wav_frames() { echo $(( ($(stat -c %s "$1") - 44) / 4 )); }

"$xmrender" --embedded --seconds 1.5 -o "$work/short.wav"
[ "$(wav_frames "$work/short.wav")" -eq 66150 ] || fail "1.5 s gives $(wav_frames "$work/short.wav") frames"
head -c 4 "$work/short.wav" | grep -q RIFF || fail "no RIFF header"

# Until the song repeats: every order row line once, the render as long as
# those rows, and its start the same samples as the fixed-length render.
"$xmrender" --embedded --rows -o "$work/song.wav" > "$work/rows"
grep -qvE '^[0-9]+ [0-9]+$' "$work/rows" && fail "--rows prints something else than 'order row'"
[ "$(head -1 "$work/rows")" = "0 0" ] || fail "the first row is $(head -1 "$work/rows")"
frames=$(wav_frames "$work/song.wav")
[ "$frames" -gt 66150 ] || fail "the whole song is only $frames frames"
[ "$frames" -le $((20 * 60 * 44100)) ] || fail "the render passes 20 minutes"
cmp -n $((66150 * 4)) <(tail -c +45 "$work/short.wav") <(tail -c +45 "$work/song.wav") || fail "renders differ"

# The show's song, rendered as the show plays it, is always the same bytes.
"$xmrender" --embedded --seconds 30 -o "$work/e.wav" -q
sha256sum "$work/e.wav" | grep -q '^73f99c409e447985' || fail "the embedded render changed: $(sha256sum "$work/e.wav")"

# Without -o: the input's name with .wav added, beside the input.
mkdir "$work/in"
cp "$bin/resources/song.xm" "$work/in/song.xm"
(cd "$work" && "$xmrender" in/song.xm --seconds 0.5 -q) || fail "a render without -o failed"
[ "$(wav_frames "$work/in/song.xm.wav")" -eq 22050 ] || fail "no in/song.xm.wav of 0.5 s"

# -o - streams the WAV to stdout with the sizes left open (0xFFFFFFFF);
# ffmpeg and sox read it through a pipe, and the samples are the file's.
"$xmrender" --embedded --seconds 1.5 -o - > "$work/stream.wav" || fail "-o - failed"
[ "$(od -An -tx4 -j4 -N4 "$work/stream.wav" | tr -d ' ')" = ffffffff ] || fail "the RIFF size is not open"
[ "$(od -An -tx4 -j40 -N4 "$work/stream.wav" | tr -d ' ')" = ffffffff ] || fail "the data size is not open"
cmp <(tail -c +45 "$work/stream.wav") <(tail -c +45 "$work/short.wav") || fail "-o - gives other samples"
"$xmrender" --embedded --seconds 1.5 -o - | ffmpeg -v error -f wav -i pipe:0 -f s16le - > "$work/piped.raw" ||
  fail "ffmpeg cannot read the stream"
cmp "$work/piped.raw" <(tail -c +45 "$work/short.wav") || fail "ffmpeg read other samples from the stream"
samples=$("$xmrender" --embedded --seconds 1.5 -o - | sox -V1 -t wav - -t s16 - 2>/dev/null | wc -c)
[ "$samples" -eq $((66150 * 4)) ] || fail "sox read $samples bytes from the stream"

# --rate: the same music at another rate, as long in seconds.
"$xmrender" --embedded --seconds 1.5 --rate 22050 -o "$work/half.wav" -q
[ "$(wav_frames "$work/half.wav")" -eq 33075 ] || fail "1.5 s at 22050 Hz gives $(wav_frames "$work/half.wav") frames"
[ "$(od -An -tu4 -j24 -N4 "$work/half.wav" | tr -d ' ')" = 22050 ] || fail "the header's rate is not 22050"

# --interpolation: linear is the default bytes; the others are other
# samples of the same music (close to linear's, not equal to them).
for mode in linear none cubic sinc; do
  "$xmrender" --embedded --seconds 1.5 --interpolation "$mode" -o "$work/$mode.wav" -q || fail "--interpolation $mode failed"
done
cmp -s "$work/linear.wav" "$work/short.wav" || fail "--interpolation linear is not the default"
for mode in none cubic sinc; do
  ! cmp -s "$work/$mode.wav" "$work/linear.wav" || fail "--interpolation $mode sounds exactly like linear"
  rms=$(sox -m -v 1 "$work/linear.wav" -v -1 "$work/$mode.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
  awk -v r="$rms" 'BEGIN { exit !(r > 0 && r < 0.05) }' || fail "--interpolation $mode is far from linear (RMS difference $rms)"
done
! cmp -s "$work/cubic.wav" "$work/sinc.wav" || fail "cubic and sinc give the same samples"

# --start-order: the first row printed is that order's.
"$xmrender" --embedded --start-order 3 --seconds 0.2 --rows -o "$work/late.wav" > "$work/late_rows"
[ "$(head -1 "$work/late_rows")" = "3 0" ] || fail "--start-order 3 begins at $(head -1 "$work/late_rows")"
rc=0; "$xmrender" --embedded --start-order 200 -o "$work/late.wav" 2>"$work/err" || rc=$?
[ "$rc" -eq 1 ] && grep -q "past its end" "$work/err" || fail "--start-order past the end: rc $rc, $(cat "$work/err")"

# --info: one "Key....: value" line each, then the instruments by name.
"$xmrender" --info --embedded > "$work/info" || fail "--info failed"
for key in Filename Size Type Tracker Title Duration Loops Channels Orders Patterns Instruments Samples; do
  grep -Eq "^$key\.*: .+" "$work/info" || fail "--info has no $key line: $(cat "$work/info")"
done
grep -q '^Tracker\.*: nolv-composer$' "$work/info" || fail "--info names no tracker"
grep -q '^Loops\.*: yes, back to order 0' "$work/info" || fail "--info does not say the song loops"
grep -Eq '^  01 "kick" +"kick"$' "$work/info" || fail "--info does not name the first instrument and sample"
# The duration is that of the render that stops where the song repeats.
duration=$(sed -n 's/^Duration\.*: //p' "$work/info")
expected=$(awk -v f="$frames" 'BEGIN { ms = int(f * 1000 / 44100); printf "%d:%02d.%03d", ms / 60000, (ms / 1000) % 60, ms % 1000 }')
[ "$duration" = "$expected" ] || fail "--info says $duration, the render lasts $expected"

# Several inputs, each to INPUT.xm.wav beside it; one that fails (a bad
# module) does not stop the others, and the exit is 1.
mkdir "$work/many"
for name in one two; do
  cp "${NOLV_SOURCE_DIR:?}/tests/music/regressions/envelope-values-above-64-step-overflow.xm" "$work/many/$name.xm"
done
cp "$work/bad.xm" "$work/many/bad.xm"
rc=0; "$xmrender" -q --seconds 1 "$work/many/one.xm" "$work/many/bad.xm" "$work/many/two.xm" 2>"$work/err" || rc=$?
[ "$rc" = 1 ] || fail "several inputs, one bad: exit $rc"
grep -qx "xmrender: $work/many/bad.xm: not an extended module.*" "$work/err" && [ "$(wc -l < "$work/err")" = 1 ] || fail "several inputs: $(cat "$work/err")"
for name in one two; do
  [ "$(wav_frames "$work/many/$name.xm.wav")" = 44100 ] || fail "several inputs: no second of $name.xm.wav"
done
[ ! -e "$work/many/bad.xm.wav" ] || fail "several inputs: a WAV of the bad module"

# -n keeps an existing WAV (exit 1, one line), -y and the default replace it.
printf 'keep me' > "$work/kept.wav"
rc=0; "$xmrender" -n --embedded --seconds 1 -o "$work/kept.wav" 2>"$work/err" || rc=$?
[ "$rc" = 1 ] && [ "$(cat "$work/err")" = "xmrender: $work/kept.wav already exists (-y replaces it)" ] ||
  fail "-n: exit $rc: $(cat "$work/err")"
[ "$(cat "$work/kept.wav")" = "keep me" ] || fail "-n changed the file"
"$xmrender" -n --embedded --seconds 1 -o "$work/new.wav" || fail "-n refused a new file"
"$xmrender" --no-clobber --force --embedded --seconds 1 -o "$work/kept.wav" || fail "-y refused"
[ "$(wav_frames "$work/kept.wav")" = 44100 ] || fail "-y did not replace the file"

# xmp's names (nearest, spline) and bundled short options (-qo -).
for pair in nearest:none spline:cubic; do
  "$xmrender" --embedded --seconds 1 --interpolation "${pair%%:*}" -qo - | md5sum > "$work/alias"
  "$xmrender" --embedded --seconds 1 --interpolation "${pair##*:}" -q -o - | md5sum > "$work/plain"
  cmp -s "$work/alias" "$work/plain" || fail "--interpolation ${pair%%:*} is not ${pair##*:}"
done

echo "xmrender: $(wc -l < "$work/rows") rows, $frames frames"
