#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the three programs, a valid desktop
# entry that starts the installed show, and the icon in the hicolor theme.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' RETURN

cmake --install "$bin" --prefix "$prefix" >/dev/null
for program in nolvemarisca nolvemarisca-capture xmrender; do
  [ -x "$prefix/bin/$program" ] || { echo "bin/$program is not installed"; exit 1; }
done
"$prefix/bin/nolvemarisca" --version | grep -q '^nolvemarisca ' || { echo "the installed show does not run"; exit 1; }

entry="$prefix/share/applications/nolvemarisca.desktop"
[ -f "$entry" ] || { echo "no desktop entry"; exit 1; }
desktop-file-validate "$entry"
grep -qx "Exec=$prefix/bin/nolvemarisca" "$entry" || { echo "Exec is not the installed show:"; grep Exec "$entry"; exit 1; }
grep -qx "Icon=nolvemarisca" "$entry" || { echo "Icon is not named nolvemarisca"; exit 1; }

icon="$prefix/share/icons/hicolor/256x256/apps/nolvemarisca.png"
[ -f "$icon" ] || { echo "no icon in the hicolor theme"; exit 1; }
python3 - "$icon" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    sys.exit("the icon is not a PNG")
width, height = struct.unpack(">II", data[16:24])
if (width, height) != (256, 256):
    sys.exit(f"the icon is {width}x{height}, not 256x256")
PY
echo "installed: 3 programs, desktop entry, 256x256 icon under $prefix"
