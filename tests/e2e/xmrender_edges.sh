#!/usr/bin/env bash
# xmrender at its edges: a length out of range, an output it cannot write, a
# full device, a full file system and Ctrl-C each end with one line naming
# the cause and a non-zero exit, and leave neither a partial WAV nor a
# changed earlier file.
set -euo pipefail
xmrender="${NOLV_BINARY_DIR:?}/tools/xmrender/xmrender"
. "$(dirname "${BASH_SOURCE[0]}")/small_disk.bash"
fail() { echo "FAIL: $*"; exit 1; }
mkdir "$work/out" "$work/a-folder"

# case EXIT PATTERN ARGS...: exit code, the one line's cause, and the output
# folder afterwards holding only "earlier.wav" as it was.
case_() {
  local want=$1 pattern=$2 rc=0
  shift 2
  rm -rf "$work/out"/* "$work/out"/.[!.]*
  printf 'an earlier file' > "$work/out/earlier.wav"
  "$xmrender" --embedded "$@" 2>"$work/err" >/dev/null || rc=$?
  [ "$rc" = "$want" ] || fail "$*: exit $rc, not $want: $(cat "$work/err")"
  [ "$(wc -l < "$work/err")" = 1 ] || fail "$*: not one line: $(cat "$work/err")"
  grep -q -- "$pattern" "$work/err" || fail "$*: the line does not say \"$pattern\": $(cat "$work/err")"
  [ "$(ls -A "$work/out")" = earlier.wav ] || fail "$*: left $(ls -A "$work/out")"
  [ "$(cat "$work/out/earlier.wav")" = "an earlier file" ] || fail "$*: the earlier file changed"
}

range="--seconds needs a number of seconds from 0 to 86400"
case_ 2 "$range, not \"1e308\"" --seconds 1e308 -o "$work/out/earlier.wav"
case_ 2 "$range, not \"nan\"" --seconds nan -o "$work/out/earlier.wav"
case_ 2 "$range, not \"-5\"" --seconds -5 -o "$work/out/earlier.wav"
case_ 2 "$range, not \"86401\"" --seconds 86401 -o "$work/out/earlier.wav"
case_ 1 "missing/x.wav: cannot write the file: No such file or directory" --seconds 1 -o "$work/out/missing/x.wav"
case_ 1 "a-folder: cannot write the file: Is a directory" --seconds 1 -o "$work/a-folder"
case_ 1 "/dev/full: cannot write the file: No space left on device" --seconds 1 -o /dev/full

# SIGINT and SIGTERM during a long render: one line within 2 s, no partial file.
for sig in INT TERM; do
  rm -rf "$work/out"/* "$work/out"/.[!.]*
  printf 'an earlier file' > "$work/out/earlier.wav"
  "$xmrender" --embedded --seconds 20000 -o "$work/out/earlier.wav" 2>"$work/err" &
  pid=$!
  sleep 0.5
  sent=$(date +%s%N)
  kill -"$sig" "$pid"
  rc=0; wait "$pid" || rc=$?
  took=$(( ($(date +%s%N) - sent) / 1000000 ))
  [ "$rc" -ne 0 ] || fail "SIG$sig: exit 0"
  [ "$took" -le 2000 ] || fail "SIG$sig: took $took ms"
  [ "$(grep -c '^xmrender:' "$work/err")" = 1 ] && grep -q '^xmrender: interrupted (.*earlier.wav not written)' "$work/err" ||
    fail "SIG$sig: $(cat "$work/err")"
  [ "$(ls -A "$work/out")" = earlier.wav ] || fail "SIG$sig: left $(ls -A "$work/out")"
  [ "$(cat "$work/out/earlier.wav")" = "an earlier file" ] || fail "SIG$sig: the earlier file changed"
done

# A full file system (as root): a minute of sound (10 MB) onto 5 MB.
if mount_small_disk; then
  rm -rf "$work/out" && ln -s "$small" "$work/out"
  case_ 1 "earlier.wav: cannot write the file: No space left on device" --seconds 60 -o "$work/out/earlier.wav"
  [ "$(df --output=used -k "$small" | tail -1)" -lt 100 ] || fail "the full disk keeps $(du -sk "$small")"
else
  echo "xmrender edges: no 5 MB file system (needs root and tmpfs); the full device stands in"
fi
echo "xmrender edges: ok"
