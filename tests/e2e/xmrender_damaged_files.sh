#!/bin/bash
# xmrender on damaged modules: cut short, bit-flipped and random files made
# from the composed song (a module built with the XM writer). It must never
# crash (exit code 128 or more), never run past a time cap, and either write
# its WAV file (exit 0; a module cut short in its instruments or samples
# with a warning) or refuse the file with exactly one line on stderr that
# names it (exit 1). What it renders it must also describe (--info) and
# render with the cubic and sinc filters.
set -euo pipefail
xmrender="$NOLV_BINARY_DIR/tools/xmrender/xmrender"
song="$NOLV_BINARY_DIR/resources/song.xm"
time_cap=${XMRENDER_TIME_CAP:-60}
test -x "$xmrender" || { echo "xmrender is not built: $xmrender"; exit 1; }
test -s "$song" || { echo "the composed song is missing: $song"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/damaged"
size=$(stat -c %s "$song")

# Deterministic pseudo-random numbers (bash's generator, fixed seed).
RANDOM=20261231

byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
put_byte() {  # file offset value
  printf "\\x$(printf %02x "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# Cut short: inside the header, at each field boundary of it, in the
# patterns, the instruments and the sample data, one byte short.
cuts="0 1 16 17 37 59 60 63 64 70 72 76 80 200 335 336 337 340 345 400 1000 4000 20000
      $((size / 8)) $((size / 4)) $((size / 2)) $((size * 3 / 4)) $((size - 100)) $((size - 1))"
for n in $cuts; do
  head -c "$n" "$song" >"$work/damaged/cut-$n.xm"
done

# Bit flips: one bit at a time in the header and the first patterns, then
# a few bits at once anywhere.
for i in $(seq 1 30); do
  off=$((17 + RANDOM % 2000))
  bit=$((RANDOM % 8))
  f="$work/damaged/flip-$off-$bit.xm"
  cp "$song" "$f"
  put_byte "$f" "$off" $(($(byte_at "$f" "$off") ^ (1 << bit)))
done
for i in $(seq 1 15); do
  f="$work/damaged/flips-$i.xm"
  cp "$song" "$f"
  for k in 1 2 3 4 5 6; do
    off=$(((RANDOM * 32768 + RANDOM) % size))
    put_byte "$f" "$off" $((RANDOM % 256))
  done
done
# The header's counts and sizes set to their largest values.
for off in 60 64 66 68 70 72 76 78; do
  f="$work/damaged/max-$off.xm"
  cp "$song" "$f"
  put_byte "$f" "$off" 255
  put_byte "$f" $((off + 1)) 255
done

# Random bytes, with and without the signature in front.
random_bytes() {  # count
  local s="" i
  for ((i = 0; i < $1; i++)); do s+="\\x$(printf %02x $((RANDOM % 256)))"; done
  printf "$s"
}
for i in 1 2 3 4 5; do
  random_bytes $((RANDOM % 3000)) >"$work/damaged/random-$i.xm"
  { printf 'Extended Module: '; random_bytes $((RANDOM % 3000)); } >"$work/damaged/signed-random-$i.xm"
done
: >"$work/damaged/empty.xm"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
rendered=0
rejected=0
for f in "$work/damaged"/*.xm; do
  name=$(basename "$f")
  rc=0
  timeout -k 5 "$time_cap" "$xmrender" "$f" -o "$work/out.wav" >/dev/null 2>"$work/err" || rc=$?
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    fail "$name: still running after ${time_cap} s"
  elif [ "$rc" -ge 128 ]; then
    fail "$name: crashed (exit code $rc): $(head -c 300 "$work/err")"
  elif [ "$rc" -eq 0 ]; then
    rendered=$((rendered + 1))
    [ -s "$work/out.wav" ] || fail "$name: exit 0 but no WAV file"
    # A module cut inside its instruments or samples is rendered as far as
    # it goes, with one warning that names the file.
    case "$name" in
      cut-*)
        case "$(cat "$work/err")" in
          "xmrender: $f: warning: the module ends early"*) ;;
          *) fail "$name: a module cut short was rendered without its warning: $(head -c 300 "$work/err")" ;;
        esac ;;
    esac
    # What loads also describes itself and plays through the filters that
    # read around loop ends, without a crash.
    for extra in "--info" "--interpolation sinc --seconds 20 -o $work/out.wav" \
                 "--interpolation cubic --seconds 20 -o $work/out.wav"; do
      rc=0
      # shellcheck disable=SC2086
      timeout -k 5 "$time_cap" "$xmrender" "$f" $extra >/dev/null 2>"$work/err" || rc=$?
      [ "$rc" -eq 0 ] || fail "$name $extra: exit code $rc: $(head -c 300 "$work/err")"
    done
  elif [ "$rc" -eq 1 ]; then
    rejected=$((rejected + 1))
    lines=$(wc -l <"$work/err")
    if [ "$lines" -ne 1 ]; then
      fail "$name: refused with $lines lines on stderr instead of one: $(head -c 300 "$work/err")"
    else
      case "$(cat "$work/err")" in
        "xmrender: $f: "?*) ;;
        *) fail "$name: the refusal does not name the file: $(cat "$work/err")" ;;
      esac
    fi
  else
    fail "$name: unexpected exit code $rc: $(head -c 300 "$work/err")"
  fi
  rm -f "$work/out.wav"
done
total=$(ls "$work/damaged" | wc -l)
echo "xmrender on $total damaged files: $rendered rendered, $rejected refused, $failures failures"
[ "$failures" -eq 0 ]
