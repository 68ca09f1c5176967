#!/bin/bash
# A parallel capture whose disk fills while the workers write their pieces
# (and, with sound, possibly while the sound is written beside them): every
# worker ends, neither pieces nor output are left, and the capture exits
# non-zero with one line naming the cause. The disk is a small tmpfs mounted
# in a mount namespace of the test's own; where none can be made, the test
# is skipped (exit 77).
set -euo pipefail
if [ -z "${NOLV_OWN_MOUNTS:-}" ]; then
  for how in --mount "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086
    if unshare $how true 2>/dev/null; then NOLV_OWN_MOUNTS=1 exec unshare $how bash "$0" "$@"; fi
  done
  echo "SKIP: no mount namespace can be made here"
  exit 77
fi
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
disk="$work/disk"
mkdir "$disk"
trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
mount -t tmpfs -o size=2m tmpfs "$disk" 2>/dev/null || { echo "SKIP: cannot mount a tmpfs here"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

# full_disk PATTERN OPTIONS...: a capture into the small disk that fails
# with one line matching PATTERN, its workers gone, nothing left.
full_disk() {
  local pattern=$1; shift
  "$capture" -o "$disk/full.mkv" --from 150000 --to 175000 --size 96x72 --fps 20 --jobs 3 "$@" 2>"$work/err" &
  local pid=$! workers="" rc=0
  while kill -0 "$pid" 2>/dev/null; do
    workers="$workers $(pgrep -P "$pid" -f nolvemarisca-capture | tr "\n" " " || true)"
    sleep 0.05
  done
  wait "$pid" || rc=$?
  [ "$rc" -ne 0 ] || fail "$*: exit 0"
  [ -n "${workers// /}" ] || fail "$*: no worker seen"
  [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] || fail "$*: not one message: $(cat "$work/err")"
  grep '^nolvemarisca-capture:' "$work/err" | grep -q -- "$pattern" ||
    fail "$*: the message does not say \"$pattern\": $(cat "$work/err")"
  for w in $workers; do ! kill -0 "$w" 2>/dev/null || fail "$*: worker $w still runs"; done
  ! pgrep -f "$disk/" >/dev/null || fail "$*: still writing to the disk: $(pgrep -a -f "$disk/")"
  [ -z "$(ls -A "$disk")" ] || fail "$*: left on the disk: $(ls -A "$disk")"
}

# Without sound only the workers write: one of them meets the full disk.
full_disk "piece [0-9]*: .*No space left on device" --no-audio
# With sound, the sound written by the capture itself may meet it first.
full_disk "No space left on device"
echo "capture parallel, full disk: ok"
