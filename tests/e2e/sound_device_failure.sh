#!/usr/bin/env bash
# A sound driver that cannot open ends the start-up with a clear message.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
start_xvfb || exit 1
log=$(mktemp)
trap 'rm -f "$log"' RETURN
SDL_AUDIODRIVER=no-such-driver timeout 60 "$bin/shell/nolvemarisca" --no-dialog --windowed --music >"$log" 2>&1 </dev/null &
pid=$!
# Where a display exists the failure is also shown in a message box, which
# waits for the viewer: answer it.
dismiss_message_boxes "$pid"
rc=0; wait "$pid" || rc=$?
out=$(cat "$log")
[ "$rc" -ne 0 ] || { echo "expected a non-zero exit, got 0"; exit 1; }
echo "$out" | grep -q "sound device" || { echo "message does not name the sound device: $out"; exit 1; }
echo "$out" | grep -qi "music" || { echo "message does not say how to run without music: $out"; exit 1; }
echo "ok: $out"
