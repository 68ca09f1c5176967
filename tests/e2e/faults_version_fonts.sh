#!/usr/bin/env bash
# --version names the program's version and the font file behind each of
# the show's two fonts.
set -uo pipefail
bin=${NOLV_BINARY_DIR:?}/shell/nolvemarisca
out=$("$bin" --version) || { echo "FAIL: --version exited non-zero"; exit 1; }
echo "$out"
echo "$out" | head -n 1 | grep -Eq '^nolvemarisca [0-9]+\.[0-9]+\.[0-9]+$' || { echo "FAIL: no version line"; exit 1; }
for font in bitmap outline; do
  line=$(echo "$out" | grep "^$font font: Tahoma ") || { echo "FAIL: no Tahoma $font font line"; exit 1; }
  file=$(echo "$line" | sed -n 's/.*(\(.*\))$/\1/p')
  [ -f "$file" ] || { echo "FAIL: the $font font file '$file' does not exist"; exit 1; }
done
echo ok
