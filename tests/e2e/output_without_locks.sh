#!/bin/bash
# On a file system that cannot lock (flock fails, as on some network and
# FUSE mounts) the tools refuse to write rather than write unlocked, where a
# later run could take the running output for a leftover and remove it:
# exit 1, one line that says why, no output and nothing left beside it. A
# preloaded flock that always fails stands for such a file system.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

command -v cc >/dev/null || { echo "no C compiler to build the flock stand-in"; exit 77; }
cat > "$work/no_flock.c" <<'C'
#include <errno.h>
int flock(int fd, int operation) {
    (void)fd, (void)operation;
    errno = EOPNOTSUPP;
    return -1;
}
C
cc -shared -fPIC -o "$work/no_flock.so" "$work/no_flock.c"
mkdir "$work/out"

# expect_refusal WHAT OUTPUT PROGRAM ARGS...
expect_refusal() {
  local what=$1 output=$2 program=$3 rc=0 err left
  shift 3
  LD_PRELOAD="$work/no_flock.so" "$program" "$@" 2>"$work/err" || rc=$?
  err=$(cat "$work/err")
  [ "$rc" -eq 1 ] || fail "$what: exit $rc, not 1 ($err)"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line: $err"
  case "$err" in *"No locks available"*) ;; *) fail "$what: the line does not say why: $err" ;; esac
  [ ! -e "$output" ] || fail "$what: $output was written"
  left=$(find "$work/out" -mindepth 1 | head -1)
  [ -z "$left" ] || fail "$what: $left was left behind"
}

capture="$bin/tools/capture/nolvemarisca-capture"
small=(--size 64x48 --fps 10 -q)
expect_refusal "xmrender" "$work/out/song.wav" "$bin/tools/xmrender/xmrender" --embedded --seconds 0.5 -q -o "$work/out/song.wav"
expect_refusal "a still" "$work/out/frame-500.png" "$capture" --png-at 500 --png-dir "$work/out" "${small[@]}"
expect_refusal "a video" "$work/out/show.mkv" "$capture" -o "$work/out/show.mkv" --to 1000 --jobs 1 "${small[@]}"
expect_refusal "a video in pieces" "$work/out/show.mkv" "$capture" -o "$work/out/show.mkv" --to 1000 --jobs 2 "${small[@]}"

# Without the stand-in the same runs write their outputs.
"$bin/tools/xmrender/xmrender" --embedded --seconds 0.5 -q -o "$work/out/song.wav" || fail "xmrender with locks"
[ -s "$work/out/song.wav" ] || fail "xmrender wrote nothing with locks"
echo "every output refused without file locks, in one line, leaving nothing"
