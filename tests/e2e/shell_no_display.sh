#!/usr/bin/env bash
# Without a display the program ends at once, non-zero, saying so; the
# options that need no display work anyway.
set -uo pipefail
bin=${NOLV_BINARY_DIR:?}/shell/nolvemarisca
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*" >&2; exit 1; }

for args in "" "--no-dialog --windowed --no-music" "--no-dialog"; do
  rc=0
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$bin" $args 2>&1 >/dev/null </dev/null) || rc=$?
  echo "[$args] rc=$rc: $err"
  [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || fail "[$args] exit code $rc"
  echo "$err" | grep -q "no display found" || fail "[$args] message does not say no display was found"
  [ "$(echo "$err" | grep -c .)" -eq 1 ] || fail "[$args] expected one line on stderr"
done

# A display that names no running server (:92 is ours and has none now).
if [ ! -e /tmp/.X92-lock ]; then
  for args in "" "--no-dialog --windowed --no-music"; do
    rc=0
    err=$(env -u WAYLAND_DISPLAY DISPLAY=:92 timeout 30 "$bin" $args 2>&1 >/dev/null </dev/null) || rc=$?
    echo "[DISPLAY=:92 $args] rc=$rc: $err"
    [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || fail "[DISPLAY=:92 $args] exit code $rc"
    echo "$err" | grep -q "no display found" || fail "[DISPLAY=:92 $args] message does not say no display was found"
  done
fi

out=$(env -u DISPLAY "$bin" --help) || fail "--help failed"
echo "$out" | grep -q -- "--no-dialog" || fail "--help does not list --no-dialog"
env -u DISPLAY "$bin" --version | grep -c "^nolvemarisca [0-9]" >/dev/null || fail "--version"
rc=0; env -u DISPLAY "$bin" --size 800x600 2>/dev/null || rc=$?
[ "$rc" -eq 2 ] || fail "a bad option gave exit code $rc"
echo "ok"
