#!/usr/bin/env bash
# xmrender from the command line: help, failures in one line with a non-zero
# exit, fixed-length and until-repeat renders of the embedded song.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
xmrender="$bin/tools/xmrender/xmrender"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$xmrender" --help | grep -q 'xmrender INPUT.xm -o OUTPUT.wav' || fail "--help shows no usage"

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
echo "xmrender: $(wc -l < "$work/rows") rows, $frames frames"
