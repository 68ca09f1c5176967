#!/usr/bin/env bash
# The song linked into the program renders bit for bit as it always has:
# the first 30 seconds through xmrender keep their SHA-256. A change to the
# player that moves a single sample shows here.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/tools/xmrender/xmrender" --embedded -o "$work/e.wav" --seconds 30 >/dev/null
digest=$(sha256sum "$work/e.wav" | cut -c1-16)
[ "$digest" = 73f99c409e447985 ] || { echo "FAIL: 30 s of the embedded song hash to $digest..., not 73f99c409e447985..."; exit 1; }
echo "embedded song, 30 s: sha256 $digest..."
