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

# SIGINT, SIGTERM and SIGHUP during a long render: one line within 2 s, no
# partial file.
for sig in INT TERM HUP; do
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

# SIGINT between two inputs (--info plays each module through without a
# stop of its own): exit 1 and one line naming the input not reached, not
# exit 0 with the rest left out.
mkdir "$work/many"
for i in $(seq 20); do ln -s "$NOLV_BINARY_DIR/resources/song.xm" "$work/many/m$i.xm"; done
"$xmrender" --info "$work/many"/m*.xm >"$work/info" 2>"$work/err" &
pid=$!
for _ in $(seq 100); do grep -q '^Filename' "$work/info" && break; sleep 0.05; done
kill -INT "$pid"
rc=0; wait "$pid" || rc=$?
described=$(grep -c '^Filename' "$work/info" || true)
[ "$rc" = 1 ] && [ "$(wc -l < "$work/err")" = 1 ] && grep -q '^xmrender: interrupted before .*/m[0-9]*\.xm$' "$work/err" ||
  fail "SIGINT between inputs: exit $rc after $described of 20: $(cat "$work/err")"

# Under nohup (SIGHUP ignored when it starts) a closed terminal does not
# stop the render.
nohup "$xmrender" --embedded --seconds 20000 -o /dev/null >/dev/null 2>"$work/err" &
pid=$!
sleep 0.3
kill -HUP "$pid"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "under nohup SIGHUP ended the render: $(cat "$work/err")"
kill -TERM "$pid"
wait "$pid" || true

# SIGKILL leaves the hidden file it was writing; the next render of the
# same output removes it, and leaves alone what is not its own (rsync's
# name, a name of a process that runs).
rm -rf "$work/out"/* "$work/out"/.[!.]*
printf 'an earlier file' > "$work/out/earlier.wav"
for decoy in .earlier.wav.AbCd12 ".earlier.wav.nolv-$$-AbCd12"; do printf 'not ours' > "$work/out/$decoy"; done
"$xmrender" --embedded --seconds 20000 -o "$work/out/earlier.wav" 2>/dev/null &
pid=$!
for _ in $(seq 100); do [ -n "$(find "$work/out" -name ".earlier.wav.nolv-$pid-*" -size +1M)" ] && break; sleep 0.05; done
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
left=$(find "$work/out" -name ".earlier.wav.nolv-$pid-*")
[ -n "$left" ] || fail "SIGKILL: no hidden file was left to remove: $(ls -A "$work/out")"
"$xmrender" --embedded --seconds 1 -o "$work/out/earlier.wav" 2>"$work/err" || fail "the next render: $(cat "$work/err")"
grep -q "^xmrender: removed ${left##*/}, left by a render that was killed$" "$work/err" || fail "SIGKILL: $(cat "$work/err")"
[ "$(ls -A "$work/out" | sort | tr '\n' ' ')" = ".earlier.wav.AbCd12 .earlier.wav.nolv-$$-AbCd12 earlier.wav " ] ||
  fail "after SIGKILL and the next render: $(ls -A "$work/out")"
[ "$(stat -c %s "$work/out/earlier.wav")" = 176444 ] || fail "the next render wrote no second of sound"

# An output that cannot be rewound (a pipe, as >(...) makes) is streamed
# in full, its sizes left open; the byte count is the file's.
rc=0
"$xmrender" --embedded --seconds 3 -o >(wc -c > "$work/count") 2>"$work/err" || rc=$?
[ "$rc" = 0 ] || fail "-o >(wc -c): exit $rc: $(cat "$work/err")"
"$xmrender" --embedded --seconds 3 -o "$work/out/three.wav"
for _ in $(seq 50); do [ -s "$work/count" ] && break; sleep 0.1; done
[ "$(cat "$work/count")" = "$(stat -c %s "$work/out/three.wav")" ] ||
  fail "the pipe took $(cat "$work/count") bytes, the file has $(stat -c %s "$work/out/three.wav")"
echo "xmrender edges: -o >(wc -c) exits 0 with $(cat "$work/count") bytes, the file's size"

# Inputs that are no module file are refused at once, unread: a device, a
# folder, a 3 GB sparse file with an XM header.
truncate -s 3G "$work/huge.xm" && printf 'Extended Module: ' | dd of="$work/huge.xm" conv=notrunc status=none
for input in /dev/zero "$work/a-folder" "$work/huge.xm"; do
  case $input in
    /dev/zero) want="a character device, not a module file" ;;
    */a-folder) want="a folder, not a module file" ;;
    *) want="3221225472 bytes, more than the 256 MiB a module file may have" ;;
  esac
  began=$(date +%s%N)
  rc=0; "$xmrender" "$input" -o "$work/out/x.wav" 2>"$work/err" || rc=$?
  took=$(( ($(date +%s%N) - began) / 1000000 ))
  [ "$rc" = 1 ] || fail "$input: exit $rc"
  [ "$(cat "$work/err")" = "xmrender: $input: $want" ] || fail "$input: $(cat "$work/err")"
  [ "$took" -lt 100 ] || fail "$input: refused after $took ms"
  echo "xmrender edges: $input refused in $took ms"
done
rm "$work/huge.xm"

# A full file system (as root): a minute of sound (10 MB) onto 5 MB.
if mount_small_disk; then
  rm -rf "$work/out" && ln -s "$small" "$work/out"
  case_ 1 "earlier.wav: cannot write the file: No space left on device" --seconds 60 -o "$work/out/earlier.wav"
  [ "$(df --output=used -k "$small" | tail -1)" -lt 100 ] || fail "the full disk keeps $(du -sk "$small")"
else
  echo "xmrender edges: no 5 MB file system (needs root and tmpfs); the full device stands in"
fi
echo "xmrender edges: ok"
